#include "jpegimage.h"

#include <QIODevice>
#include <QList>

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include <jpeglib.h> // needs size_t and FILE first

namespace {

// libjpeg's error manager with a way back. libjpeg is C: an exception must
// not unwind through it. So error_exit jumps back to RunDecoder, which
// returns normally, and the C++ caller throws.
struct ErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Return;
    char Message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->Message);
    std::longjmp(errors->Return, 1);
}

// Called for the first warning (libjpeg counts them all in num_warnings):
// the text is kept for the exception instead of going to stderr.
void KeepMessage(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->Message);
}

// The decompressor's state. It lives in the caller's frame, so that nothing
// local to RunDecoder changes between its setjmp and a jump back.
struct Decoder {
    jpeg_decompress_struct Info;
    ErrorManager Errors;

    Decoder()
    {
        std::memset(&Info, 0, sizeof Info);
        std::memset(&Errors, 0, sizeof Errors);
    }
    ~Decoder() { jpeg_destroy_decompress(&Info); } // also after a failure midway
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

struct DecodeJob {
    const QByteArray* Data = nullptr;
    bool HeaderOnly = false;
    bool Grey = false;
    bool Fast = false;
    bool EightBit = false;
    int Width = 0;
    int Height = 0;
    bool OutOfMemory = false;
    QImage* Out = nullptr;
};

void SetPalette(QImage* image, const jpeg_decompress_struct* info)
{
    QList<QRgb> colours;
    colours.reserve(info->actual_number_of_colors);
    for (int i = 0; i < info->actual_number_of_colors; ++i)
        colours.append(qRgb(info->colormap[0][i], info->colormap[1][i], info->colormap[2][i]));
    image->setColorTable(colours);
}

// Runs libjpeg over the job. Returns false when libjpeg failed; the reason
// is in decoder->Errors.Message. Only plain C data is touched between setjmp
// and the end, so the jump back skips no destructor.
bool RunDecoder(Decoder* decoder, DecodeJob* job)
{
    jpeg_decompress_struct* info = &decoder->Info;
    info->err = jpeg_std_error(&decoder->Errors.Base);
    decoder->Errors.Base.error_exit = ErrorExit;
    decoder->Errors.Base.output_message = KeepMessage;
    if (setjmp(decoder->Errors.Return))
        return false;

    jpeg_create_decompress(info);
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(job->Data->constData()),
                 static_cast<unsigned long>(job->Data->size()));
    jpeg_read_header(info, TRUE);
    job->Width = static_cast<int>(info->image_width);
    job->Height = static_cast<int>(info->image_height);
    if (job->HeaderOnly)
        return true;

    info->out_color_space = job->Grey ? JCS_GRAYSCALE : JCS_RGB;
    info->dct_method = job->Fast ? JDCT_IFAST : JDCT_ISLOW;
    info->do_fancy_upsampling = job->Fast ? FALSE : TRUE;
    const bool quantize = job->EightBit && !job->Grey;
    if (quantize) {
        info->quantize_colors = TRUE;
        info->desired_number_of_colors = 256;
        info->two_pass_quantize = job->Fast ? FALSE : TRUE;
        info->dither_mode = job->Fast ? JDITHER_ORDERED : JDITHER_FS;
    }
    jpeg_start_decompress(info);

    const QImage::Format format = job->Grey ? QImage::Format_Grayscale8
                                  : quantize ? QImage::Format_Indexed8
                                             : QImage::Format_RGB888;
    *job->Out = QImage(static_cast<int>(info->output_width), static_cast<int>(info->output_height), format);
    if (job->Out->isNull()) {
        job->OutOfMemory = true;
        return true;
    }
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = job->Out->scanLine(static_cast<int>(info->output_scanline));
        jpeg_read_scanlines(info, &row, 1);
    }
    if (quantize)
        SetPalette(job->Out, info);
    jpeg_finish_decompress(info);
    return true;
}

// Runs the job and turns every failure, corrupt-data warnings included,
// into an exception.
void Run(DecodeJob& job)
{
    Decoder decoder;
    const bool done = RunDecoder(&decoder, &job);
    if (!done)
        throw std::runtime_error(std::string("JPEG error: ") + decoder.Errors.Message);
    if (job.OutOfMemory)
        throw std::bad_alloc();
    if (decoder.Errors.Base.num_warnings > 0)
        throw std::runtime_error(std::string("JPEG data is damaged: ") + decoder.Errors.Message);
}

} // namespace

void TJPEGImage::LoadFromData(const QByteArray& data)
{
    DecodeJob job;
    job.Data = &data;
    job.HeaderOnly = true;
    Run(job);
    Compressed = data;
    ImageWidth = job.Width;
    ImageHeight = job.Height;
    Decoded = QImage();
    Stale = true;
}

void TJPEGImage::LoadFromStream(QIODevice& stream)
{
    LoadFromData(stream.readAll());
}

void TJPEGImage::SetGrayscale(bool grey)
{
    if (grey != Grey) {
        Grey = grey;
        Stale = true;
    }
}

void TJPEGImage::SetPerformance(TJPEGPerformance performance)
{
    if (performance != Speed) {
        Speed = performance;
        Stale = true;
    }
}

void TJPEGImage::SetPixelFormat(TJPEGPixelFormat format)
{
    if (format != Format) {
        Format = format;
        Stale = true;
    }
}

const QImage& TJPEGImage::Bitmap() const
{
    if (Stale && !Compressed.isEmpty()) {
        QImage image;
        DecodeJob job;
        job.Data = &Compressed;
        job.Grey = Grey;
        job.Fast = Speed == TJPEGPerformance::jpBestSpeed;
        job.EightBit = Format == TJPEGPixelFormat::jf8Bit;
        job.Out = &image;
        Run(job);
        Decoded = image;
        Stale = false;
    }
    return Decoded;
}
