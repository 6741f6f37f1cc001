#include "app/stopsignalsos.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace StopSignalsOs {

namespace {

// The handler writes to one end of a socket pair; the event loop reads the other.
int signalPipe[2] = {-1, -1};
std::atomic<int> firstRequest{int(Request::None)};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free word");

void onSignal(int signal)
{
    const int saved = errno;
    int none = int(Request::None);
    firstRequest.compare_exchange_strong(
        none, int(signal == SIGTERM ? Request::Terminate : Request::Interrupt));
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[0], &byte, 1);
    errno = saved;
}

} // namespace

Handle install()
{
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return NoHandle;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, nullptr) != 0 || ::sigaction(SIGINT, &action, nullptr) != 0)
        return NoHandle;
    return signalPipe[1];
}

Request request()
{
    return Request(firstRequest.load());
}

} // namespace StopSignalsOs
