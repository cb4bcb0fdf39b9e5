// A signal handler may do almost nothing: it writes one byte into a pipe,
// and the event loop, watching the pipe's other end, does the rest.
#include "windows/FinParSignal.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

// The pipe and the handlers it replaced: a signal handler can reach
// nothing but what the process holds, hence these few file-level values.
int tube[2] = {-1, -1};
struct sigaction anciens[2];
constexpr int Signaux[2] = {SIGTERM, SIGINT};

extern "C" void Sur_Signal(int numero) {
    const int sauve = errno;
    const char c = static_cast<char>(numero);
    // Nothing to do when the pipe is full: a byte is already waiting.
    [[maybe_unused]] const ssize_t n = ::write(tube[1], &c, 1);
    errno = sauve;
}

}  // namespace

FinParSignal::FinParSignal(std::function<void()> Fin, QObject* parent) : QObject(parent), fin_(std::move(Fin)) {
    if (tube[0] >= 0 || ::pipe2(tube, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notificateur_ = new QSocketNotifier(tube[0], QSocketNotifier::Read, this);
    connect(notificateur_, &QSocketNotifier::activated, this, [this] {
        char c[16];
        while (::read(tube[0], c, sizeof c) > 0) {
        }
        if (fin_) fin_();
    });
    struct sigaction action {};
    action.sa_handler = Sur_Signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i) sigaction(Signaux[i], &action, &anciens[i]);
}

FinParSignal::~FinParSignal() {
    if (!notificateur_) return;
    for (int i = 0; i < 2; ++i) sigaction(Signaux[i], &anciens[i], nullptr);
    delete notificateur_;
    ::close(tube[0]);
    ::close(tube[1]);
    tube[0] = tube[1] = -1;
}
