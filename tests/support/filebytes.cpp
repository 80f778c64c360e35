// fileBytes and writeFileBytes over the standard streams.
#include "filebytes.h"

#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

// Moves whole files through binary streams, so that no line ending is translated.
QByteArray fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return QByteArray::fromStdString(bytes);
}

void writeFileBytes(const std::filesystem::path& file, const QByteArray& bytes) {
    // Comes first because an output stream does not create missing folders.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.constData(), bytes.size());
}

}  // namespace testsupport
