// Tracks and clips are variants of their kinds. What a kind does in a higher layer is an overload there.
#pragma once

#include <utility>
#include <variant>

namespace orvi {

/// Calls `operation` with a track or clip as its own kind:
///
///     Visit(clip, [&](auto& kind) { return RelocateFiles(context, kind); });
template <class Object, class Operation>
decltype(auto) Visit(Object& object, Operation&& operation) {
    return std::visit(std::forward<Operation>(operation), object);
}

/// One operation made of a lambda for each kind.
template <class... Operations>
struct Overloaded : Operations... {
    using Operations::operator()...;
};

template <class... Operations>
Overloaded(Operations...) -> Overloaded<Operations...>;

}  // namespace orvi
