// The desktop's request to end the program (SIGTERM at logout or shutdown,
// SIGINT from a terminal) turned into a call in the Qt event loop, where
// the program can end as "Quitter" does: choices and heroes written.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

class FinParSignal : public QObject {
public:
    // Fin runs in the event loop, once per signal received. One at a time:
    // the previous handlers come back when it is gone.
    explicit FinParSignal(std::function<void()> Fin, QObject* parent = nullptr);
    ~FinParSignal() override;
    FinParSignal(const FinParSignal&) = delete;
    FinParSignal& operator=(const FinParSignal&) = delete;

private:
    std::function<void()> fin_;
    QSocketNotifier* notificateur_ = nullptr;
};
