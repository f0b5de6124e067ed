// A text label that works as a hyperlink: underlined, with the hand cursor; a left click
// opens its URL in the user's web browser, or runs OnClick when one is set.
#pragma once

#include <QLabel>
#include <QString>
#include <functional>

class TURLLabel : public QLabel {
    Q_OBJECT
public:
    explicit TURLLabel(QWidget* owner = nullptr);
    TURLLabel(const QString& caption, const QString& url, QWidget* owner = nullptr);

    const QString& URL() const { return FURL; }
    void SetURL(const QString& url) { FURL = url; }
    // Kept for completeness; the desktop's "open" of a web address takes no parameters.
    const QString& Params() const { return FParams; }
    void SetParams(const QString& params) { FParams = params; }

    // A click's own work in place of opening URL (a link within the program).
    std::function<void()> OnClick;

    // What a click does: OnClick, else opens URL.
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Enter, Return and Space follow the link when it has the focus (reached with Tab).
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QString FURL;
    QString FParams;
    bool FLeftPressed = false;
    bool FKeyboardFocus = false;  // the focus frame is drawn only for the keyboard's focus
};
