#pragma once

#include "vcl/TSaveDialog.h"

#include <QList>
#include <QString>
#include <optional>

// The save dialog as a test answers it: each run takes the next answer (a path as the reader
// would type it, or nothing for cancel) and records what the dialog offered.
class FakeSaveChooser : public SaveFileChooser {
public:
    struct State {
        QList<std::optional<QString>> answers;
        QList<SaveFileQuestion> questions;
    };
    explicit FakeSaveChooser(State& state) : state_(state) {}

    std::optional<QString> Choose(const SaveFileQuestion& question) override {
        state_.questions.append(question);
        return state_.answers.isEmpty() ? std::nullopt : state_.answers.takeFirst();
    }

private:
    State& state_;
};
