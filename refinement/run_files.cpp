/*
 * Keeps the names of a run's files and refuses a pair in which writing one would destroy the
 * other. The constructor fills a table by role, checks the names already known and hands out
 * command-line arguments; `name_of` completes a blank name when its file is opened and checks it
 * then. Both rely on `find_clash`, as does `cycle_files`, which passes over a bad record instead
 * of throwing. Writes wait in `held_writes_` until each input has a name, because a later input
 * could turn out to be the file written.
 */
#include "refinement/run_files.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "platform/files.h"

namespace refinement {
namespace {

using Use = RunFile::Use;
using Kind = RunFile::Kind;

std::map<Role, RunFile> files_of(const Settings& settings) {
    // A k or n that is not read is no input to protect: its name serves as the first default for
    // the per-cycle files, which may replace each other.
    const Use k_use = settings.reads_k ? Use::input : Use::interim;
    const Use n_use = settings.reads_n ? Use::input : Use::interim;
    const auto fixed = [&](std::string_view name) { return GivenName(name, settings.control_file); };
    std::map<Role, RunFile> files{
        {Role::control, {fixed(settings.control_file), "the control file", Use::input}},
        {Role::measured, {settings.PATRFILE, "the measured spectrum", Use::input}},
        {Role::initial_k, {settings.KFILE, "the initial k", k_use, Kind::k}},
        {Role::initial_n, {settings.NFILE, "the initial n", n_use, Kind::n}},
        {Role::rod_table, {settings.NRODFILE, "the rod table", Use::input}},
        {Role::final_k, {settings.KOUT, "the final k", Use::result, Kind::k}},
        {Role::final_n, {settings.NOUT, "the final n", Use::result, Kind::n}},
        {Role::final_patr, {settings.POUT, "the final pATR", Use::result}},
        {Role::listing, {settings.LOGFILE, "the listing", Use::listing}}};
    if (settings.NADD < 0) {
        files.insert({Role::extra_k, {settings.KXFILE, "the extra k spectrum", Use::input}});
    }
    // With `NCYC` 4 these roles are not in the table, so no other name can clash with them.
    if (settings.NCYC >= 5) {
        const auto [k, n, patr] = settings.fifth_cycle_files;
        files.insert({{Role::fifth_k, {fixed(k), "the 5th-cycle k", Use::interim, Kind::k}},
                      {Role::fifth_n, {fixed(n), "the 5th-cycle n", Use::interim, Kind::n}},
                      {Role::fifth_patr, {fixed(patr), "the 5th-cycle pATR", Use::interim}}});
    }
    return files;
}

bool may_be_one_file(const RunFile& written, const RunFile& other) {
    if (written.use == Use::listing || other.use == Use::listing) {
        return false;
    }
    // The measured spectrum and the final pATR are both `Kind::other`, so equal kinds alone would
    // let the one replace the other. A final k may replace the initial k, but not the initial n.
    if (other.use == Use::input) {
        return other.kind != Kind::other && other.kind == written.kind;
    }
    return written.use != Use::result || other.use != Use::result;
}

// The question has a direction: an input is never the one that destroys, so callers ask both ways
// round. A blank name cannot clash yet and is checked once it is filled in.
bool would_lose(const RunFile& written, const RunFile& other) {
    if (written.use == Use::input || written.name.is_blank() || other.name.is_blank() ||
        may_be_one_file(written, other)) {
        return false;
    }
    const auto access = other.use == Use::input ? platform::Access::read : platform::Access::write;
    return platform::would_write_over(written.name.path(), other.name.path(), access);
}

/// The one of `others` that differs from `name` only in what is cut off, if there is one.
const GivenName* find_twin(const GivenName& name, std::span<const GivenName> others) {
    using platform::without_trailing_blanks;
    // `spectra_long1` and `spectra_long2` are twins, as both are cut to `spectra_long`. The same
    // name given twice is not a twin; whether that is allowed is for the clash check.
    const auto twin = std::ranges::find_if(others, [&](const GivenName& other) {
        return other.padded() == name.padded() &&
               without_trailing_blanks(other.uncut) != without_trailing_blanks(name.uncut);
    });
    return twin == others.end() ? nullptr : &*twin;
}

}  // namespace

RunFiles::RunFiles(spcfile::Io& io, const Settings& settings, int writer_unit)
    : io_(io),
      writer_unit_(writer_unit),
      files_(files_of(settings)),
      // A name left out keeps its former value, but never falls back on an input.
      cycle_defaults_{settings.reads_k ? GivenName() : settings.KFILE,
                      settings.reads_n ? GivenName() : settings.NFILE, GivenName()} {
    for (const auto& [role, file] : files_) {
        // Each name is compared with those before it, so every pair is seen once.
        if (const GivenName* twin = find_twin(file.name, given_names_)) {
            throw platform::Error(file.name.place, "the names '", twin->uncut, "' and '", file.name.uncut,
                                  "' are the same when cut to ", FileName::length, " characters");
        }
        given_names_.push_back(file.name);
    }
    // Every run opens these first and in this order, so their arguments are known from the start.
    const Role n_or_extra = settings.reads_n || settings.NADD >= 0 ? Role::initial_n : Role::extra_k;
    // The order of this list decides which argument goes to which file. A name already given takes
    // none. `extra_k` is in the table only if `NADD` is negative, which the choice above ensures
    // before `at` is called.
    for (const Role role : {Role::listing, Role::measured, Role::rod_table, Role::initial_k, n_or_extra}) {
        io_.take_argument(files_.at(role).name);
    }
    // From the last, so that an error points to the line that repeats a name.
    for (auto entry = files_.rbegin(); entry != files_.rend(); ++entry) {
        require_no_clash(entry->second);
    }
}

const FileName& RunFiles::name_of(Role role) {
    RunFile& file = files_.at(role);
    if (file.name.is_blank()) {
        io_.fill_in(unit_of(role), file.name);
        // The check must come before the release: if this input is the target of a held write, the
        // write has to be dropped, not carried out.
        require_no_clash(file);
        if (inputs_are_named()) {
            release_writes();
        }
    }
    return file.name;
}

std::optional<CycleFiles> RunFiles::cycle_files(CycleFiles names,
                                                const std::function<void(const CycleFiles&)>& announce) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Left out means that `uncut` is empty. A blank name with text in `uncut` passes and is
        // filled in below.
        if (names[i].uncut.empty()) {
            names[i] = cycle_defaults_[i];
        }
    }
    // A name is still empty here if it has no default, as with a k that is read and that no
    // earlier record has named.
    const auto is_unusable = [&](const GivenName& name) {
        return name.uncut.empty() || find_twin(name, given_names_) || find_twin(name, names);
    };
    if (std::ranges::any_of(names, is_unusable)) {
        return std::nullopt;
    }

    // The copy takes the paths filled in, while `names` keeps what the record gave.
    CycleFiles files = names;
    auto& [k, n, patr] = files;
    const std::array in_order_of_writing{&k, &patr, &n};
    for (GivenName* name : in_order_of_writing) {
        io_.take_argument(*name);
    }
    // Checks what is known so far, so that a record already bound to fail causes no question. The
    // second check covers the answers.
    if (would_clash(files)) {
        return std::nullopt;
    }
    announce(files);
    for (GivenName* name : in_order_of_writing) {
        io_.fill_in(writer_unit_, *name);
    }
    if (would_clash(files)) {
        return std::nullopt;
    }

    // Stored without the paths filled in, so a name that was blank here is filled in anew when a
    // later record leaves it out.
    given_names_.insert(given_names_.end(), names.begin(), names.end());
    cycle_defaults_ = names;
    return files;
}

void RunFiles::write_when_safe(std::function<void()> write) {
    held_writes_.push_back(std::move(write));
    if (inputs_are_named()) {
        release_writes();
    }
}

void RunFiles::release_writes() {
    // The list is emptied before the first write runs, so a write that throws is not repeated by a
    // later release.
    for (const std::function<void()>& write : std::exchange(held_writes_, {})) {
        write();
    }
}

int RunFiles::unit_of(Role role) const {
    switch (role) {
        case Role::listing:
            return spcfile::listing_unit;
        case Role::rod_table:
            return spcfile::rod_table_unit;
        default:
            // The number only appears in the question for a blank name.
            return files_.at(role).use == Use::input ? spcfile::borrowed_unit : writer_unit_;
    }
}

bool RunFiles::inputs_are_named() const {
    // Only inputs count: a blank name for an initial k that is not read holds nothing back.
    return std::ranges::none_of(files_, [](const auto& entry) {
        return entry.second.use == Use::input && entry.second.name.is_blank();
    });
}

/// Another file of the run that is one with `file` and must not be.
const RunFile* RunFiles::find_clash(const RunFile& file) const {
    for (const auto& [role, other] : files_) {
        // Compares addresses, not names, to skip the file's own entry. The temporaries from
        // `would_clash` have no entry and meet the whole table.
        if (&other != &file && (would_lose(file, other) || would_lose(other, file))) {
            return &other;
        }
    }
    return nullptr;
}

bool RunFiles::would_clash(const CycleFiles& names) const {
    // The three are not compared with each other, since interim files may be one file.
    const auto& [k, n, patr] = names;
    return find_clash({k, "the per-cycle k", Use::interim, Kind::k}) ||
           find_clash({n, "the per-cycle n", Use::interim, Kind::n}) ||
           find_clash({patr, "the per-cycle pATR", Use::interim});
}

void RunFiles::require_no_clash(const RunFile& file) {
    if (const RunFile* other = find_clash(file)) {
        // Dropped before the throw, so that a release at the end of the run cannot carry out a
        // write over the file just found.
        held_writes_.clear();
        throw platform::Error(file.name.place, file.meaning, " '", file.name.path(), "' is the same file as ",
                              other->meaning, " '", other->name.path(), "'");
    }
}

}  // namespace refinement
