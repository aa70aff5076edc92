#include "refinement/control_file.h"

#include <span>

namespace refinement {
namespace {

/// What is wrong if two different ones of `names` are cut to the same.
std::optional<std::string> find_collision(std::span<const std::string> names) {
    using platform::without_trailing_blanks;
    for (const std::string& one : names) {
        for (const std::string& other : names) {
            if (FileName(one) == FileName(other) &&
                without_trailing_blanks(one) != without_trailing_blanks(other)) {
                return platform::join("the names '", one, "' and '", other, "' are the same when cut to ",
                                      FileName::length, " characters");
            }
        }
    }
    return std::nullopt;
}

}  // namespace

template <class... Names>
void ControlFile::read_names(Names&... names) {
    records_.start_record();
    for (FileName* name : {&names...}) {
        std::string& uncut = uncut_names_.emplace_back();
        records_.read_on(uncut);
        *name = FileName(uncut);
    }
    if (const std::optional<std::string> collision = find_collision(uncut_names_)) {
        throw platform::Error(records_.place(), *collision);
    }
}

void ControlFile::read_mode(Settings& settings) {
    records_.read(settings.MODE);
    settings.MODE.resize(3, ' ');
}

void ControlFile::read_inputs(Settings& settings) {
    read_names(settings.PATRFILE, settings.KFILE, settings.NFILE, settings.NRODFILE);
    // A per-cycle name that is left out keeps its former value, but never falls back on an input file.
    cycle_defaults_ = {settings.reads_k ? "" : uncut_names_[1], settings.reads_n ? "" : uncut_names_[2], ""};
    records_.read(settings.NCYC);
}

void ControlFile::read_outputs(Settings& settings) {
    read_names(settings.KOUT, settings.NOUT, settings.POUT);
    if (settings.NADD < 0) {
        read_names(settings.LOGFILE, settings.KXFILE);
    } else {
        read_names(settings.LOGFILE);
        settings.KXFILE = FileName("NOINPUTK");
    }
    settings.WRITEPC = records_.read_character() != 'N';
}

std::optional<CycleFiles> ControlFile::read_cycle_files(const Settings& settings) {
    std::array<std::string, 3> names = cycle_defaults_;
    auto& [k_name, n_name, patr_name] = names;
    try {
        if (!settings.WRITEPC || !records_.read_unless_ended(k_name, n_name, patr_name)) {
            return std::nullopt;
        }
    } catch (const platform::Error&) {
        return std::nullopt;
    }

    const auto is_unusable = [&](const std::string& name) {
        return name.empty() || FileName(name) == settings.PATRFILE;
    };
    std::vector<std::string> all_names = uncut_names_;
    all_names.insert(all_names.end(), names.begin(), names.end());
    if (std::ranges::any_of(names, is_unusable) || find_collision(all_names)) {
        return std::nullopt;
    }
    cycle_defaults_ = names;
    return CycleFiles{FileName(k_name), FileName(n_name), FileName(patr_name)};
}

}  // namespace refinement
