#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files that only their owner may read. A failure is logged as a warning, told to `SaveTrouble`, and changes
/// nothing.
namespace Platform::Files {

/// Whether a write waits for the disk. One that does not is still whole or absent when the process is killed; the
/// caller syncs the file system before it counts on it surviving a power cut.
enum class Sync { Now, Later };

/// A whole file's contents, or why there are none.
struct Whole {
  std::optional<std::string> contents;
  /// Why a file that is there was not read, such as "it is not a regular file"; empty when it was read or is missing.
  std::string unreadable;
};

bool Exists(const std::string& path);
/// Reads what is a regular file of at most `largest` bytes. Anything else, such as a FIFO or a device, is refused
/// without waiting on it, and so is a larger file, without reading it; `what` names the file in that reason.
Whole ReadWhole(const std::string& path, size_t largest, std::string_view what);
/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);
/// However the process ends, the file holds either its old contents or the new.
bool Write(const std::string& path, std::string_view contents, Sync sync = Sync::Now);
/// True when the file is gone, also when there was none.
bool Remove(const std::string& path);
/// Renames a file that makes no sense, so that it is out of the way and can still be looked at; false, with the
/// refusal reported, when the folder does not allow it.
bool SetAside(const std::string& path, std::string_view reason);
/// The renaming of `SetAside` alone, for a file whose reason has been logged already.
bool MoveAside(const std::string& path);

/// Logs and reports a write that the system refused, with `errno` as it stands.
void ReportFailure(std::string_view action, const std::string& path);

namespace Detail {
/// For tests of a full or read-only disk: while not 0, every write and removal fails with this `errno`.
void SetRefusal(int error);
int Refusal();
}  // namespace Detail

}  // namespace Platform::Files
