/*
 * Turns a type_info into a readable name: demangled through the C++ ABI, with "::" replaced by
 * ".", and for the short form cut after the last dot outside template arguments. A name that fails
 * to demangle goes through the same steps in its raw form.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

std::string Demangle(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it must be released with std::free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

} // namespace

std::string FullTypeName(const std::type_info& type) {
    std::string name = Demangle(type);
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    // The last separator outside template arguments starts the short name.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        // In "a.B<c.D>" the second dot is met at depth 1 and skipped, which leaves "B<c.D>".
        if (full[i] == '<') ++depth;
        else if (full[i] == '>') --depth;
        else if (full[i] == '.' && depth == 0) start = i + 1;
    }
    return full.substr(start);
}

} // namespace engine
