#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DropItemProvider;

// Private copies of dropped items, one fresh identifier folder each below the scratch folder:
// appTemporaryDirectory()/"TemporaryDrop"/<UUID>/<name>. Two items with one name never collide.
// The scratch folder is memory on most systems: a user done with its copies hands them back
// (removeTemporaryDrop); the rest go with the scratch folder at start and at quit.
namespace App {

// Copies a file or a whole folder. Fails (nothing) without a source, when the source's last path
// component is empty, "." or "..", when the scratch folder is not private, or when the copy fails.
std::optional<QString> copyToTemporaryDrop(const std::optional<QString>& source);

// The private copy of one dropped item: its file location first, its data as a file second.
std::optional<QString> fileURL(DropItemProvider& provider);

// The copies of all items, in order, or nothing when any of them failed (the copies made for the
// others are deleted then: nobody gets them); a failure also calls `onFailure` (by default the
// "Error" alert "One or more files failed to load", half a second later on the main thread).
// Blocks while the providers answer: call it off the main thread.
std::optional<QStringList> fileURLs(const std::vector<std::shared_ptr<DropItemProvider>>& providers,
                                    const std::function<void()>& onFailure = {});

// Deletes a copy made here, with its identifier folder. Anything that is no such copy (a file
// outside "TemporaryDrop", a folder not named by an identifier) is left alone.
void removeTemporaryDrop(const QString& copy);

} // namespace App
