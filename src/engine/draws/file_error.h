#pragma once

#include <filesystem>
#include <string>

#include "engine/core/errors.h"

// Shared by the draws layer's own sources (the archive file and the run identity); not meant
// for other layers.

namespace mv {

// The failure of a system call on a draws file: EOSError "\"<path>\": <system message>".
[[noreturn]] inline void ThrowFileError(const std::filesystem::path& path, int code) {
    throw EOSError("\"" + path.string() + "\": " + SystemMessage(code));
}

}  // namespace mv
