#pragma once

#include <QFile>
#include <QJsonDocument>

#include <cstdio>

namespace fixture {

// Writes the document to the file at `path`, or to the standard output
// when there is none; says so and answers 1 when it cannot, else 0, as a
// tool's exit code.
inline int writeJson(const QJsonDocument &document, const char *path, const char *tool)
{
    const QByteArray json = document.toJson(QJsonDocument::Indented);
    bool written;
    if (path) {
        QFile file(QString::fromLocal8Bit(path));
        written = file.open(QIODevice::WriteOnly) && file.write(json) == json.size();
    } else {
        written = std::fwrite(json.constData(), 1, json.size(), stdout) == std::size_t(json.size());
    }
    if (!written)
        std::fprintf(stderr, "%s: cannot write %s\n", tool, path ? path : "to the standard output");
    return written ? 0 : 1;
}

} // namespace fixture
