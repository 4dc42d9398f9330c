#pragma once

#include <exception>
#include <string>

#include "engine/core/errors.h"

// Shared by the catalogs' sources (scenarios and systems); not meant for other layers.

namespace mv {

// Runs a request and its reading; any failure becomes the operation's message.
template <class Fn>
auto Guarded(const std::string& message, Fn&& fn) {
    try {
        return fn();
    } catch (const std::exception& e) {
        throw EError(OperationMessage(message, e.what()));
    }
}

}  // namespace mv
