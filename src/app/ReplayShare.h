#pragma once
// "Save replay" on the result screen: the session's recording so far goes to a new file beside the
// save on the desktop, and to a download in the browser, under a name of the date and time
// ("replay-2027-01-31-184502.rec"). Either way it plays with --replay, or dropped onto the page.
//
//   view.ShowNotice(ShareReplay(recorder.SoFar(hash)));   // the one line the player is told

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

// Nothing: the session outgrew what the recorder keeps ("replay too long").
std::string ShareReplay(const std::optional<std::string>& recording);

// The file's name for a replay saved at `when` (local time), with "-N" before the extension
// for the Nth try when the plain name is taken (N from 2).
std::string ReplayFileName(std::time_t when, int attempt);
// Writes `text` into a new file of `folder` (made if need be), never over one that exists. The
// path written, or nothing.
std::optional<std::filesystem::path> WriteNewReplayFile(const std::filesystem::path& folder,
                                                        const std::string& text, std::time_t when);
