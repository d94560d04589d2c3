// The peer of the typed-line benchmark: libqalculate parsing, evaluating and
// printing one line at 81 digits. Kept in a translation unit of its own, so
// that the peer's global names never meet the calculator's. Built only where
// pkg-config finds libqalculate (QUARK_HAVE_LIBQALCULATE).
#pragma once

#include <memory>
#include <string>

class TypedLinePeer
{
public:
    // Loads the peer's global definitions and sets 81 digits.
    TypedLinePeer();
    ~TypedLinePeer();
    TypedLinePeer(const TypedLinePeer &) = delete;
    TypedLinePeer &operator=(const TypedLinePeer &) = delete;

    // The printed result of one line.
    std::string run(const std::string &text);

private:
    struct State;
    std::unique_ptr<State> state;
};
