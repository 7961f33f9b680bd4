// SPDX-License-Identifier: MIT
// For a window's output compared byte for byte with the command line's: the
// window names itself as the command line does (its version) and both take
// one fixed moment (SOURCE_DATE_EPOCH, which the command line started from
// this process inherits); both are put back when it goes.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>

namespace orlith {

inline constexpr const char* kFixedEpoch = "1797292800";

class SameProgramAndMoment {
  public:
    SameProgramAndMoment() : program_(QCoreApplication::applicationVersion()) {
        QProcess version;
        version.start(ORLITH_CLI, {"--version"});
        version.waitForFinished(30000);
        QCoreApplication::setApplicationVersion(
            QString::fromUtf8(version.readAllStandardOutput()).trimmed().section(' ', 1));
        qputenv("SOURCE_DATE_EPOCH", kFixedEpoch);
    }
    ~SameProgramAndMoment() {
        qunsetenv("SOURCE_DATE_EPOCH");
        QCoreApplication::setApplicationVersion(program_);
    }
    SameProgramAndMoment(const SameProgramAndMoment&) = delete;
    SameProgramAndMoment& operator=(const SameProgramAndMoment&) = delete;

  private:
    QString program_;
};

}  // namespace orlith
