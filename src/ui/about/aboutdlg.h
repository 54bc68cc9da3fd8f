// The About box: the program's name, its copyright line, its web address, a
// build line and a grey crop of the photograph carried in the program's
// resources. A click on the name writes a mail to the program's address; a
// click on the web address opens it. Every second double-click on the
// picture or the texts opens the whole photograph in the picture viewer.
//
// The main window makes a new box for each showing:
//     TAboutBox box(this);
//     box.exec();
#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QFrame;
class QPushButton;
class TClickLabel;
class TPicture;

// The rectangle of the photograph that the box shows, from the "COORDS"
// resource (four little-endian 32-bit integers: left, top, right, bottom;
// right and bottom lie just outside). The built-in one when the resource is
// missing or too short.
struct TCropRect {
    int Left = 156;
    int Top = 65;
    int Right = 215;
    int Bottom = 137;
};
TCropRect ReadCropRect();

// Copies the rectangle (left, top)-(right, bottom) of source onto dest at
// (0, 0), pixel for pixel, clipped to both images; the rest of dest keeps
// what it had. Both images have the same format (8, 24 or 32 bits a pixel).
void CopyRect(QImage& dest, const QImage& source, const TCropRect& rect);

// "Build:  Mmm dd yyyy  (i386)" from a date in the compiler's __DATE__ form.
QString BuildLine(const char* date);

// Bits per pixel of the screen, which picks 8-bit or 24-bit decoding for the
// picture viewer. Qt's primary screen, unless a test set another source; an
// empty source restores the screen.
int ScreenDepth();
void SetScreenDepthSource(std::function<int()> source);

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // The colour a new crop bitmap is filled with before the photograph is
    // copied into it; what the copy does not reach keeps it.
    static constexpr QRgb CropFill = 0xffffffff;

    // owner: the main window. Loads the photograph; a missing or damaged
    // one leaves the box without a picture.
    explicit TAboutBox(QWidget* owner);
    ~TAboutBox() override;

    // --- components ---
    QFrame* Bevel1 = nullptr;
    TClickLabel* Image1 = nullptr;
    TClickLabel* StaticText1 = nullptr;
    TClickLabel* StaticText2 = nullptr;
    TClickLabel* urlText = nullptr;
    TClickLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // The photograph as a JPEG image; empty when it is missing or damaged.
    std::unique_ptr<TPicture> Photo;
    // Double-clicks received on the picture and the texts since the box was
    // made.
    int DblClickCount = 0;

    // --- handlers ---
    void FormCreate();
    void BitBtn1Click();
    void urlTextClick();
    void StaticText1Click();
    void Image1DblClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateComponents();
};
