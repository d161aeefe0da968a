// Deferred: a windowed control that costs much more to make than the rest of its screen (a text
// box lays out its document as it is made), made just before its screen is first shown, or
// earlier if the program reaches for it first. Start-up then pays only for what the user opens.
#pragma once

#include "screen.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace velorna {

template <typename Control>
class Deferred
{
public:
    using Maker = std::function<Control *(QWidget *parent)>;

    Deferred() = default;
    // make creates the control in parent, which must lie on a screen. Copies share the control;
    // it is made at the screen's first showing whether or not any copy is kept.
    Deferred(QWidget *parent, Maker make)
        : m_state(std::make_shared<State>(State{parent, std::move(make), new QObject(parent)}))
    {
        auto *screen = qobject_cast<Screen *>(parent->window());
        Q_ASSERT(screen);
        screen->beforeFirstShowing([state = m_state] { state->control(); });
    }

    // Whether a control was declared at all (a default-made Deferred holds none).
    explicit operator bool() const { return bool(m_state); }
    bool isMade() const { return m_state && m_state->made; }
    Control *get() const { return m_state ? m_state->control() : nullptr; }
    Control *operator->() const { return get(); }

private:
    struct State
    {
        QWidget *parent;
        Maker make;
        QObject *place; // holds the control's place among the parent's children until it is made
        Control *made = nullptr;

        Control *control()
        {
            if (!made) {
                made = std::exchange(make, nullptr)(parent);
                keepCreationOrder();
            }
            return made;
        }

        // Widgets declared later may have been made earlier: the control goes below the first of
        // them, as if it had been made when it was declared.
        void keepCreationOrder()
        {
            const QObjectList &siblings = parent->children();
            for (qsizetype i = siblings.indexOf(place) + 1; i < siblings.size(); ++i) {
                if (siblings[i] != made && siblings[i]->isWidgetType()) {
                    made->stackUnder(static_cast<QWidget *>(siblings[i]));
                    break;
                }
            }
            delete std::exchange(place, nullptr);
        }
    };

    std::shared_ptr<State> m_state;
};

} // namespace velorna
