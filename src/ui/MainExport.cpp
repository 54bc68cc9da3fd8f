// "Impor...", "Ekspor..." and "Cetak...": graphs in the other formats
// (graphformat.h), pictures of the whole graph or of the view
// (picturefile.h), and printing through Qt's print dialog.
#include "Main.h"

#include "backgroundread.h"
#include "canvas.h"
#include "formatdetect.h"
#include "graphformat.h"
#include "picturefile.h"
#include "vectorpainter.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

namespace {

// "GraphML (*.graphml)" and so on, one for each format but .grf; with
// their gzip-compressed files ("*.graphml.gz") when reading.
QStringList GraphFilters(bool compressed = false)
{
    QStringList filters;
    for (const FormatInfo& info : GraphFormats()) {
        if (info.Format == GraphFormat::Grf)
            continue;
        QStringList patterns;
        for (const char* extension : info.Extensions)
            patterns << QStringLiteral("*.") + QLatin1String(extension);
        for (const char* extension : info.Extensions)
            if (compressed)
                patterns << QStringLiteral("*.") + QLatin1String(extension) + QStringLiteral(".gz");
        filters << QStringLiteral("%1 (%2)").arg(QLatin1String(info.Caption), patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

std::string LocalName(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}

}  // namespace

void TMainForm::SetUpExportDialogs()
{
    ImportDialog1.Title = "Impor";
    ImportDialog1.Filter = GraphFilters(true).join(";;");
    ExportDialog1.Title = "Ekspor";
    ExportDialog1.Filter =
        (GraphFilters() << "Gambar PNG (*.png)" << "Gambar SVG (*.svg)" << "Dokumen PDF (*.pdf)").join(";;");
    ExportDialog1.DefaultSuffix = "graphml";
}

void TMainForm::Import1Click()
{
    if (!QuerySaveChanges())
        return;
    const QString chosen = Dialogs().OpenFileName(this, ImportDialog1);
    if (chosen.isEmpty())
        return;
    const GraphFormat format = DetectFormat(LocalName(chosen));
    if (format == GraphFormat::Grf) {
        Dialogs().ErrorBox(this, BoxText("Jenis berkas tidak dikenal: " + chosen), Caption());
        return;
    }
    ImportFile(chosen, format);
}

void TMainForm::ImportFile(const QString& name, GraphFormat format)
{
    // The file is read whole into a graph of its own: a file that cannot
    // be read, or a read that is cancelled, leaves the document as it is.
    std::optional<ReadResult> read;
    try {
        read = ReadGraphInBackground(this, LocalName(name), format, QStringLiteral("Membaca %1...").arg(name));
    } catch (const FormatError& error) {
        Dialogs().ErrorBox(this, BoxText(QString::fromUtf8(error.what())), Caption());
        return;
    }
    if (!read)
        return;
    const MessageHandler show = ReadMessageBoxes();
    for (const std::string& message : read->Messages)
        show(message);
    Doc->Import(*read->Graph);
}

void TMainForm::Export1Click()
{
    const QString chosen = Dialogs().SaveFileName(this, ExportDialog1);
    if (chosen.isEmpty())
        return;
    const std::string name = LocalName(chosen);
    if (const auto format = FormatOfFile(name)) {
        WriteGraphFile(Doc->Graph(), name, *format, ReadMessageBoxes());
        return;
    }
    const auto picture = PictureFormatOfFile(name);
    if (!picture) {
        Dialogs().ErrorBox(this, BoxText("Jenis berkas tidak dikenal: " + chosen), Caption());
        return;
    }
    // The whole graph at actual size, or the view as the window shows it.
    const Answer whole = Dialogs().QuestionBox(
        this, "Ekspor seluruh graf? Pilih \"Tidak\" untuk gambar tampilan jendela saja.", Caption());
    if (whole == Answer::Cancel)
        return;
    PictureScene scene{Doc->Graph(), CellGrid{}, LintaraPaintColors(palette()), font(), {}};
    QRect area;
    if (whole == Answer::Yes) {
        const auto all = WholeGraphArea(scene);
        area = all ? *all : QRect(0, 0, Canvas->width(), Canvas->height());
    } else {
        scene.Grid = Grid();
        area = QRect(0, 0, Canvas->width(), Canvas->height());
        if (*picture != PictureFormat::Png && !VectorPictureMatches(scene)) {
            Dialogs().ErrorBox(this, "Gambar SVG dan PDF dari tampilan ini terlalu kecil: perbesar tampilan, "
                                     "atau ekspor seluruh graf.", Caption());
            return;
        }
    }
    WritePicture(scene, area, name, *picture);
}

void TMainForm::Print1Click()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Doc->FileName().isEmpty() ? Caption() : Doc->FileName());
    if (!Dialogs().PrintDialog(this, printer))
        return;
    // The whole graph at actual size, made smaller when it does not fit the page.
    const CellGrid grid;
    const VectorPainter drawing(Doc->Graph(), font());
    const QRect area = drawing.GraphArea(grid).value_or(QRect(0, 0, Canvas->width(), Canvas->height()));
    QPainter painter(&printer);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // One pixel of the picture is a point (1/72 inch) of the page.
    const double dots = printer.resolution() / 72.0;
    const double scale = std::min({dots, page.width() / area.width(), page.height() / area.height()});
    painter.scale(scale, scale);
    drawing.Paint(painter, area, grid, LintaraPaintColors(palette()));
}
