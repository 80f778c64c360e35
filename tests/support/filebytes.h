// A file's bytes read and written by its name as bytes, whatever the folder is called.
#pragma once

#include <QByteArray>
#include <filesystem>

namespace testsupport {

// The file's bytes; empty when it cannot be read.
QByteArray fileBytes(const std::filesystem::path& file);
// Writes the bytes as the whole file, making its folder first when it is missing.
void writeFileBytes(const std::filesystem::path& file, const QByteArray& bytes);

}  // namespace testsupport
