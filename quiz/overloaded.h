// One visitor out of several lambdas, for std::visit over a variant.
#pragma once

namespace nazwij {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace nazwij
