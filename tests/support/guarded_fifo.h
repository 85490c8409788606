// A named pipe for the tests of readers that must refuse it without waiting on it.
// Should a reader wait on it all the same, the guard ends that wait after kPatience
// (it opens the pipe for writing and closes it, which gives the reader an end of
// file) and says so, so that the test fails instead of hanging.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace kelpo::test {

class GuardedFifo {
public:
    static constexpr std::chrono::seconds kPatience{5};

    explicit GuardedFifo(std::string path) : path_(std::move(path))
    {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        if (made_)
            watcher_ = std::thread([this] { Watch(); });
    }
    ~GuardedFifo()
    {
        stop_ = true;
        if (watcher_.joinable())
            watcher_.join();
        ::unlink(path_.c_str());
    }
    GuardedFifo(const GuardedFifo&) = delete;
    GuardedFifo& operator=(const GuardedFifo&) = delete;

    const std::string& path() const { return path_; }
    bool made() const { return made_; }
    // True once a reader held the pipe open past kPatience and was let go.
    bool waitedOn() const { return waited_; }

private:
    void Watch()
    {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (std::chrono::steady_clock::now() < deadline)
                continue;
            // Succeeds only while a reader has the pipe open.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                waited_ = true;
                ::close(fd);
            }
        }
    }

    std::string path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> waited_{false};
    std::thread watcher_;
};

} // namespace kelpo::test
