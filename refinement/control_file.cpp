/*
 * Reads the shared records of a control file in order into the settings. One private template
 * reads a record of names and notes the place of each; the public functions combine it with reads
 * of single values. Later reads depend on settings filled earlier.
 */
#include "refinement/control_file.h"

namespace refinement {

template <class... Names>
void ControlFile::read_names(Names&... names) {
    records_.start_record();
    for (GivenName* name : {&names...}) {
        std::string text;
        records_.read_on(text);
        *name = GivenName(text, records_.place());
    }
}

void ControlFile::read_mode(Settings& settings) {
    settings.control_file = records_.file_name();
    records_.read(settings.MODE);
    // Pads a shorter text with blanks and cuts a longer one, so exactly three characters remain.
    settings.MODE.resize(3, ' ');
}

void ControlFile::read_inputs(Settings& settings) {
    read_names(settings.PATRFILE, settings.KFILE, settings.NFILE, settings.NRODFILE);
    records_.read(settings.NCYC);
}

void ControlFile::read_outputs(Settings& settings) {
    read_names(settings.KOUT, settings.NOUT, settings.POUT);
    // NADD comes from the records between, so it must be set before this call.
    if (settings.NADD < 0) {
        read_names(settings.LOGFILE, settings.KXFILE);
    } else {
        read_names(settings.LOGFILE);
        settings.KXFILE = GivenName("NOINPUTK");
    }
    settings.WRITEPC = records_.read_character() != 'N';
}

std::optional<CycleFiles> ControlFile::read_cycle_names(const Settings& settings) {
    if (!settings.WRITEPC) {
        return std::nullopt;
    }
    try {
        CycleFiles names;
        auto& [KFILE, NFILE, PATRFILE] = names;
        read_names(KFILE, NFILE, PATRFILE);
        return names;
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

}  // namespace refinement
