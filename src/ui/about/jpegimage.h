// A JPEG image that keeps its compressed bytes and decodes them with libjpeg
// whenever it is drawn or copied, with the settings in force at that moment:
// grey or colour, best quality or best speed, 24-bit colour or 8 bits per
// pixel with a palette. Changing a setting makes the next use decode again.
//
// libjpeg never ends the program: its errors, and its warnings about corrupt
// or truncated data, leave as std::runtime_error.
#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>

class QIODevice;

enum class TJPEGPerformance { jpBestQuality, jpBestSpeed };
enum class TJPEGPixelFormat { jf24Bit, jf8Bit };

class TJPEGImage {
public:
    // Takes over the compressed data and reads its header (size and
    // components); nothing is decoded yet. Throws std::runtime_error when the
    // data does not start like a JPEG image.
    void LoadFromData(const QByteArray& data);
    // The same, reading the device from its current position to its end.
    void LoadFromStream(QIODevice& stream);

    bool Empty() const { return Compressed.isEmpty(); }
    const QByteArray& Data() const { return Compressed; }
    int Width() const { return ImageWidth; }
    int Height() const { return ImageHeight; }

    bool Grayscale() const { return Grey; }
    void SetGrayscale(bool grey);
    TJPEGPerformance Performance() const { return Speed; }
    void SetPerformance(TJPEGPerformance performance);
    TJPEGPixelFormat PixelFormat() const { return Format; }
    void SetPixelFormat(TJPEGPixelFormat format);

    // The picture decoded with the settings in force: Format_Grayscale8 when
    // grey; otherwise Format_RGB888 for 24 bits, or Format_Indexed8 with at
    // most 256 colours for 8 bits. Decodes when a setting changed since the
    // last call. Throws std::runtime_error when the data is damaged.
    const QImage& Bitmap() const;

private:
    QByteArray Compressed;
    int ImageWidth = 0;
    int ImageHeight = 0;
    bool Grey = false;
    TJPEGPerformance Speed = TJPEGPerformance::jpBestQuality;
    TJPEGPixelFormat Format = TJPEGPixelFormat::jf24Bit;
    mutable QImage Decoded;
    mutable bool Stale = true;
};

// A picture that holds a JPEG image or nothing.
class TPicture {
public:
    // The JPEG image, or nullptr when the picture is empty.
    TJPEGImage* Graphic() const { return Image.get(); }
    // Makes the picture hold a copy of image, settings included.
    void Assign(const TJPEGImage& image) { Image = std::make_unique<TJPEGImage>(image); }
    void Clear() { Image.reset(); }
    int Width() const { return Image ? Image->Width() : 0; }
    int Height() const { return Image ? Image->Height() : 0; }

private:
    std::unique_ptr<TJPEGImage> Image;
};
