#pragma once
// The control channel between a two-process test and its peer: lines of text over a stream
// socket of their own, beside the attribute-log connection. A request is one line; a reply is
// lines up to a line "end". Every wait is bounded: a peer that does not answer fails the test
// instead of hanging it.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace InvRyxTest {

class Control {
 public:
  explicit Control(int fd = -1) noexcept : fd_(fd) {}
  ~Control() {
    if (fd_ >= 0) ::close(fd_);
  }
  Control(Control const&) = delete;
  Control& operator=(Control const&) = delete;

  int fd() const noexcept { return fd_; }

  /// Writes `text` and a newline; false when the other end is gone.
  bool send(std::string_view text) {
    std::string line(text);
    line += '\n';
    std::size_t done = 0;
    while (done < line.size()) {
      ssize_t const n = ::send(fd_, line.data() + done, line.size() - done, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }
  bool sendReply(std::vector<std::string> const& lines) {
    for (auto const& l : lines)
      if (!send(l)) return false;
    return send("end");
  }

  /// A complete line already received, without blocking.
  bool lineReady(std::string& line) {
    std::size_t const nl = buffer_.find('\n');
    if (nl == std::string::npos) return false;
    line = buffer_.substr(0, nl);
    buffer_.erase(0, nl + 1);
    return true;
  }
  /// Reads what the socket holds now; false once the other end closed.
  bool fill() {
    char chunk[4096];
    for (;;) {
      ssize_t const n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n > 0) {
        buffer_.append(chunk, static_cast<std::size_t>(n));
        continue;
      }
      if (n == 0) return false;
      if (errno == EINTR) continue;
      return errno == EAGAIN || errno == EWOULDBLOCK;
    }
  }
  /// The next line, waiting up to `timeout`; false on end of stream or time-out.
  bool readLine(std::string& line, std::chrono::milliseconds timeout) {
    auto const deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      if (lineReady(line)) return true;
      auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{fd_, POLLIN, 0};
      int const r = ::poll(&p, 1, static_cast<int>(left.count()));
      if (r < 0 && errno != EINTR) return false;
      if (r > 0) {
        bool const open = fill();
        if (lineReady(line)) return true;
        if (!open) return false;
      }
    }
  }
  /// The lines of one reply (without its "end"); false on end of stream or time-out.
  bool readReply(std::vector<std::string>& lines, std::chrono::milliseconds timeout) {
    lines.clear();
    auto const deadline = std::chrono::steady_clock::now() + timeout;
    for (std::string line;;) {
      auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (!readLine(line, left)) return false;
      if (line == "end") return true;
      lines.push_back(line);
    }
  }

 private:
  int fd_;
  std::string buffer_;
};

}  // namespace InvRyxTest
