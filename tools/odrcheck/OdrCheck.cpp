#include "tools/odrcheck/OdrCheck.h"

#include <cxxabi.h>
#include <dwarf.h>
#include <elfutils/libdw.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <system_error>

namespace odrcheck {
namespace {

std::string Demangled(const std::string& linkageName) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> text(
        abi::__cxa_demangle(linkageName.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && text ? std::string(text.get()) : linkageName;
}

std::string StringAttribute(Dwarf_Die* die, unsigned name) {
    Dwarf_Attribute attribute;
    const char* text = dwarf_formstring(dwarf_attr_integrate(die, name, &attribute));
    return text ? text : "";
}

bool FlagAttribute(Dwarf_Die* die, unsigned name) {
    Dwarf_Attribute attribute;
    bool flag = false;
    return dwarf_attr_integrate(die, name, &attribute) && dwarf_formflag(&attribute, &flag) == 0 && flag;
}

// One program's names and the first place each was seen at, with what differed.
class ProgramWalk {
public:
    ProgramWalk(OdrCheck& check) : check_(check) {}

    void Unit(Dwarf_Die* unit) {
        compDir_ = StringAttribute(unit, DW_AT_comp_dir);
        Children(unit, "");
    }

    std::vector<Clash> Clashes() const {
        std::vector<Clash> clashes;
        for (const auto& [key, seen] : seen_)
            if (seen.second) clashes.push_back({seen.name, seen.first, *seen.second});
        return clashes;
    }

private:
    struct Seen {
        std::string name;
        Location first;
        std::optional<Location> second;
    };

    OdrCheck& check_;
    std::string compDir_;
    std::map<std::string, Seen> seen_;

    // The DIEs at namespace scope below `parent`; the bodies of classes and functions are stepped
    // over, which keeps the walk to a small part of the information.
    void Children(Dwarf_Die* parent, const std::string& scope) {
        Dwarf_Die die;
        if (dwarf_child(parent, &die) != 0) return;
        do {
            switch (dwarf_tag(&die)) {
            case DW_TAG_namespace: {
                const char* name = dwarf_diename(&die);
                // An anonymous namespace is the unit's own.
                if (name) Children(&die, scope + name + "::");
                break;
            }
            case DW_TAG_structure_type:
            case DW_TAG_class_type:
            case DW_TAG_union_type:
            case DW_TAG_enumeration_type: Type(&die, scope); break;
            case DW_TAG_subprogram:
            case DW_TAG_variable: Linked(&die); break;
            default: break;
            }
        } while (dwarf_siblingof(&die, &die) == 0);
    }

    void Type(Dwarf_Die* die, const std::string& scope) {
        const char* name = dwarf_diename(die);
        if (!name || dwarf_hasattr(die, DW_AT_declaration) || dwarf_hasattr(die, DW_AT_specification)) return;
        Record("type " + scope + name, scope + name, die);
    }

    // A function or variable of external linkage that the unit defines (an inline variable is
    // described once, as a declaration marked as declared inline).
    void Linked(Dwarf_Die* die) {
        const std::string linkageName = StringAttribute(die, DW_AT_linkage_name);
        if (linkageName.empty() || !FlagAttribute(die, DW_AT_external)) return;
        if (dwarf_tag(die) == DW_TAG_variable ? dwarf_hasattr(die, DW_AT_declaration) && !DeclaredInline(die)
                                              : !Defined(die))
            return;
        Record(linkageName, "", die);
    }

    // A function's code, or the abstract instance its inlined and out-of-line copies refer to; not
    // a declaration, nor the entry that only names a constructor's or destructor's variant.
    static bool Defined(Dwarf_Die* die) {
        if (dwarf_hasattr(die, DW_AT_declaration)) return false;
        return dwarf_hasattr(die, DW_AT_inline) || dwarf_hasattr(die, DW_AT_low_pc) || dwarf_hasattr(die, DW_AT_ranges);
    }

    static bool DeclaredInline(Dwarf_Die* die) {
        Dwarf_Attribute attribute;
        Dwarf_Word inlined = 0;
        return dwarf_attr(die, DW_AT_inline, &attribute) && dwarf_formudata(&attribute, &inlined) == 0 &&
               (inlined == DW_INL_declared_inlined || inlined == DW_INL_declared_not_inlined);
    }

    void Record(const std::string& key, const std::string& name, Dwarf_Die* die) {
        const char* file = dwarf_decl_file(die);
        int line = 0;
        if (!file || dwarf_decl_line(die, &line) != 0) return;
        std::filesystem::path path(file);
        if (path.is_relative()) path = std::filesystem::path(compDir_) / path;
        const std::string inTree = check_.InTree(path.lexically_normal().string());
        if (inTree.empty()) return;
        const Location here{inTree, line};
        auto [it, added] = seen_.try_emplace(key, Seen{name.empty() ? Demangled(key) : name, here, std::nullopt});
        if (!added && !it->second.second && !(it->second.first == here)) it->second.second = here;
    }
};

} // namespace

OdrCheck::OdrCheck(std::filesystem::path sourceRoot) : root_(std::filesystem::weakly_canonical(sourceRoot)) {}

std::string OdrCheck::InTree(const std::string& file) {
    auto [it, added] = inTree_.try_emplace(file);
    if (!added) return it->second;
    // A library's headers are reached through the links of its include root (in the build tree) as
    // well as by their own path: the place is the file the link leads to.
    std::error_code unresolved;
    std::filesystem::path path = std::filesystem::weakly_canonical(file, unresolved);
    if (unresolved) path = file;
    const std::filesystem::path relative = path.lexically_relative(root_);
    if (!relative.empty() && *relative.begin() != "..") return it->second = relative.string();
    if (file.starts_with("/usr/")) return it->second;
    // The longest tail of the path that names a file of the tree.
    const std::filesystem::path fromTop = path.relative_path();
    const std::vector<std::filesystem::path> parts(fromTop.begin(), fromTop.end());
    for (std::size_t first = 1; first < parts.size(); ++first) {
        std::filesystem::path tail;
        for (std::size_t i = first; i < parts.size(); ++i) tail /= parts[i];
        std::error_code error;
        if (std::filesystem::is_regular_file(root_ / tail, error))
            return it->second = std::filesystem::canonical(root_ / tail, error).lexically_relative(root_).string();
    }
    return it->second;
}

std::vector<Clash> OdrCheck::Check(const std::filesystem::path& program, std::string& error) {
    const int fd = open(program.c_str(), O_RDONLY);
    if (fd < 0) {
        error = "cannot open " + program.string();
        return {};
    }
    Dwarf* dwarf = dwarf_begin(fd, DWARF_C_READ);
    if (!dwarf) {
        close(fd);
        error = program.string() + " has no debug information";
        return {};
    }
    ProgramWalk walk(*this);
    Dwarf_CU* unit = nullptr;
    Dwarf_Half version = 0;
    std::uint8_t unitType = 0;
    Dwarf_Die unitDie;
    while (dwarf_get_units(dwarf, unit, &unit, &version, &unitType, &unitDie, nullptr) == 0) walk.Unit(&unitDie);
    dwarf_end(dwarf);
    close(fd);
    return walk.Clashes();
}

} // namespace odrcheck
