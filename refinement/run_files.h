// The files of a refinement, and the rule that keeps a slip in a name from losing one of them:
//
// - No input is written over, except an initial k by a k and an initial n by an n.
// - The final k, n and pATR are three files, and the listing is no other file of the run.
// - Two different names do not become the same when they are cut to 12 characters.
//
// A breach is an error as soon as both names are known; in a per-cycle record it only costs that record.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "refinement/control_file.h"
#include "spcfile/io.h"

namespace refinement {

/// The names that the user does not choose come first, then those of the control file in its order.
enum class Role {
    control,
    fifth_k,
    fifth_n,
    fifth_patr,
    measured,
    initial_k,
    initial_n,
    rod_table,
    final_k,
    final_n,
    final_patr,
    listing,
    extra_k,
};

struct RunFile {
    /// Interim files may replace each other, and a result may replace them.
    enum class Use { input, interim, result, listing };

    /// Which input may be replaced, and by what.
    enum class Kind { k, n, other };

    GivenName name;
    std::string_view meaning;  ///< for messages
    Use use;
    Kind kind = Kind::other;
};

class RunFiles {
public:
    /// Checks every name that is known. The question for a spectrum to be written shows `writer_unit`.
    RunFiles(spcfile::Io& io, const Settings& settings, int writer_unit);

    /// For the moment of opening: a name that is still blank is filled in now, and checked.
    const FileName& name_of(Role role);

    /// The files of the per-cycle record `names`, or nothing if it is passed over. `announce` is called
    /// before any question for a blank name.
    std::optional<CycleFiles> cycle_files(CycleFiles names,
                                          const std::function<void(const CycleFiles&)>& announce);

    /// While the name of an input is still to come, any file might turn out to be that input. So `write` is
    /// held back until all are known, and dropped after a breach.
    void write_when_safe(std::function<void()> write);

    /// Carries out what is held back. For the end of the run, when no more input will be named.
    void release_writes();

private:
    [[nodiscard]] int unit_of(Role role) const;
    [[nodiscard]] bool inputs_are_named() const;
    [[nodiscard]] const RunFile* find_clash(const RunFile& file) const;
    [[nodiscard]] bool would_clash(const CycleFiles& names) const;
    void require_no_clash(const RunFile& file);

    spcfile::Io& io_;
    int writer_unit_;
    std::map<Role, RunFile> files_;
    std::vector<GivenName> given_names_;  ///< those of `files_` and of the per-cycle records used so far
    CycleFiles cycle_defaults_;           ///< what a per-cycle name left out stands for, if anything
    std::vector<std::function<void()>> held_writes_;
};

}  // namespace refinement
