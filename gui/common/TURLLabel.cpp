#include "common/TURLLabel.h"

#include <QMouseEvent>

#include "common/TShellOpen.h"

TURLLabel::TURLLabel(QWidget* owner) : QLabel(owner) {
    setTextFormat(Qt::PlainText);  // a caption is text; the address is opened on a click
    setCursor(Qt::PointingHandCursor);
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
    const bool click = event->button() == Qt::LeftButton && FLeftPressed &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) FLeftPressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click) Click();
}
