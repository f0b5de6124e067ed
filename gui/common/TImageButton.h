// The program's push button: a picture that swaps among up to five pictures as the
// pointer enters and leaves it, as a mouse button is pressed and released on it, and as
// the program disables or highlights it. A left-button release over an enabled button
// raises OnClick.
#pragma once

#include <QPixmap>
#include <QWidget>

class TImageButton : public QWidget {
    Q_OBJECT
public:
    explicit TImageButton(QWidget* owner = nullptr);
    ~TImageButton() override;

    // The pictures a button made from artwork has besides name_normal, name_over and
    // name_pressed: name_highlight and name_disabled, as flags.
    enum Looks { BasicLooks = 0, WithHighLight = 1, WithDisabled = 2 };
    // A button showing the artwork name_normal, sized to it, with the pictures of looks;
    // its accessible name is the caption its pictures show, with a description of what it
    // does.
    static TImageButton* FromArtwork(QWidget* owner, const QString& name, int looks = BasicLooks);

    // A tab of a group of tabs (the navigation bar, the cookie cleaner's two tabs) rather
    // than a push button, as assistive technology is told.
    bool IsTab() const { return FIsTab; }
    void SetIsTab(bool value) { FIsTab = value; }

    bool IsEnabled() const { return FIsEnabled; }
    // Also sets the widget's own enabled state; shows ImgDisabled (or ImgNormal when
    // there is none) while false, the resting picture when true.
    void SetIsEnabled(bool value);

    bool HighLighted() const { return FHighLighted; }
    // While true the resting picture is ImgHighLight (when it holds an image).
    void SetHighLighted(bool value);

    const QPixmap& ImgNormal() const { return FImgNormal; }
    const QPixmap& ImgOnClick() const { return FImgOnClick; }
    const QPixmap& ImgOver() const { return FImgOver; }
    const QPixmap& ImgDisabled() const { return FImgDisabled; }
    const QPixmap& ImgHighLight() const { return FImgHighLight; }

    // Shows the picture and sizes the button to it (an empty picture keeps the size).
    void SetImgNormal(const QPixmap& picture);
    // These only store the picture; what is shown and the size stay.
    void SetImgOnClick(const QPixmap& picture) { FImgOnClick = picture; }
    void SetImgOver(const QPixmap& picture) { FImgOver = picture; }
    void SetImgDisabled(const QPixmap& picture) { FImgDisabled = picture; }
    void SetImgHighLight(const QPixmap& picture) { FImgHighLight = picture; }

    // The picture drawn now.
    const QPixmap& Picture() const { return FPicture; }
    // Shows a picture directly, as a page does after building its buttons.
    void SetPicture(const QPixmap& picture);

    // ImgHighLight while HighLighted and it holds an image, else ImgNormal.
    const QPixmap& RestingPicture() const;

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter, Return and Space click a focused, enabled button.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool FIsEnabled = true;
    bool FHighLighted = false;
    bool FLeftPressed = false;
    bool FIsTab = false;
    // The focus came with the keyboard (Tab, Backtab): only then is the frame drawn, so the
    // window's first focus on showing leaves the design's look.
    bool FKeyboardFocus = false;
    QPixmap FImgNormal;
    QPixmap FImgOnClick;
    QPixmap FImgOver;
    QPixmap FImgDisabled;
    QPixmap FImgHighLight;
    QPixmap FPicture;
};
