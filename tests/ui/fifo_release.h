#pragma once
// For a test that loads a FIFO: while the object lives, the FIFO is opened for writing now
// and then, so that a load that waits in open() for a writer is let go and fails the test
// instead of hanging it.
#include <fcntl.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

namespace mk61x::testing {

class FifoRelease {
 public:
  explicit FifoRelease(const QString& fifo)
      : path_(QFile::encodeName(fifo)), writer_([this] {
          while (!done_) {
            // Without a reader this fails at once, so the thread never waits on the FIFO itself.
            const int fd = open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
          }
        }) {}
  ~FifoRelease() {
    done_ = true;
    writer_.join();
  }
  FifoRelease(const FifoRelease&) = delete;
  FifoRelease& operator=(const FifoRelease&) = delete;

 private:
  QByteArray path_;
  std::atomic<bool> done_{false};
  std::thread writer_;
};

}  // namespace mk61x::testing
