#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DropItemProvider;

// Private copies of dropped items, one fresh identifier folder each below the scratch folder:
// appTemporaryDirectory()/"TemporaryDrop"/<UUID>/<name>. Two items with one name never collide;
// nothing here deletes the copies (the scratch folder goes at start and at quit).
namespace App {

// Copies a file or a whole folder. Fails (nothing) without a source, when the source's last path
// component is empty, "." or "..", when the scratch folder is not private, or when the copy fails.
std::optional<QString> copyToTemporaryDrop(const std::optional<QString>& source);

// The private copy of one dropped item: its file location first, its data as a file second.
std::optional<QString> fileURL(DropItemProvider& provider);

// The copies of all items, in order, or nothing when any of them failed; a failure also calls
// `onFailure` (by default the "Error" alert "One or more files failed to load", half a second
// later on the main thread). Blocks while the providers answer: call it off the main thread.
std::optional<QStringList> fileURLs(const std::vector<std::shared_ptr<DropItemProvider>>& providers,
                                    const std::function<void()>& onFailure = {});

} // namespace App
