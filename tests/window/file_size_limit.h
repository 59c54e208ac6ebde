// SPDX-License-Identifier: MIT
#pragma once

#include <sys/resource.h>

#include <csignal>

// Lowers this process's file-size limit (RLIMIT_FSIZE) while it lives, with
// SIGXFSZ ignored: a write past the limit then fails with EFBIG after the
// file was opened, as on a disk that fills up, instead of ending the test.
// Only the soft limit moves, so the old one can be restored without root.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int);
};
