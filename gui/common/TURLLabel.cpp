/*
 * Makes a label behave as a link. A left press and release inside it, or Space, Return or Enter
 * while it has the focus, calls Click, which runs OnClick or opens the URL. Only Tab reaches it.
 * focusInEvent draws the focus frame only when TTabKeyWatch confirms that the Tab key gave the
 * focus. The first label made installs the accessibility factory, and each constructor installs
 * the tab watch.
 */
#include "common/TURLLabel.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/TShellOpen.h"
#include "common/TTabKeyWatch.h"
#include "common/TURLLabelAccessible.h"

TURLLabel::TURLLabel(QWidget* owner) : QLabel(owner) {
    setTextFormat(Qt::PlainText);  // a caption is text; the address is opened on a click
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    TTabKeyWatch::Install();
    // The function-local static runs its lambda once, so only the first label installs the
    // factory, however many labels are made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&TURLLabelAccessible::Factory);
        return true;
    }();
    (void)factoryInstalled;
}

TURLLabel::TURLLabel(const QString& caption, const QString& url, QWidget* owner)
    : TURLLabel(owner) {
    setText(caption);
    FURL = url;
}

void TURLLabel::Click() {
    if (OnClick) {
        OnClick();
        return;
    }
    TShellOpen::Address(FURL);
}

void TURLLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) FLeftPressed = true;
    QLabel::mousePressEvent(event);
}

void TURLLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs the left button pressed on this label and released inside its rect; moving out
    // before the release cancels it.
    const bool click = event->button() == Qt::LeftButton && FLeftPressed &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) FLeftPressed = false;
    QLabel::mouseReleaseEvent(event);
    // The base handler has already run, so the label's own release handling is finished before the
    // click's work begins.
    if (click) Click();
}

void TURLLabel::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
         event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        // A held key acts once; its repeats are taken here and do nothing.
        if (!event->isAutoRepeat()) Click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TURLLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus() || !FKeyboardFocus) return;
    // The focused link: a dotted frame in its text colour.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    // The rect is shrunk by one so that the right and bottom lines fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TURLLabel::focusInEvent(QFocusEvent* event) {
    // Both checks are needed: a Tab-reason focus that follows a mouse press leaves the frame off.
    FKeyboardFocus =
        (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) &&
        TTabKeyWatch::LatestInputWasTab();
    QLabel::focusInEvent(event);
}
