#pragma once
// The system's lock on a profile's lock file, which each backend takes its own way.

#include <cstdint>
#include <optional>
#include <string>

// Makes the folder of the lock file at `lockPath`, opens the file and takes its exclusive lock,
// waiting for its holder. The open file, for DropLockFile; none when a step fails.
std::optional<std::intptr_t> TakeLockFile(const std::string& lockPath);

// Closes the file TakeLockFile opened, which drops its lock.
void DropLockFile(std::intptr_t file);
