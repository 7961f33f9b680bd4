// SPDX-License-Identifier: MIT
// A small file for a test to read: written whole, or the test fails.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace orlith {

// Writes the bytes to the path and gives the path back.
inline QString writefile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
    return path;
}

}  // namespace orlith
