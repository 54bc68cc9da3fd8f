// "Impor...", "Ekspor..." and "Cetak...": graphs in the other formats
// (graphformat.h), pictures of the whole graph or of the view
// (picturefile.h), and printing through Qt's print dialog.
#include "mainwindow.h"

#include "backgroundread.h"
#include "graphdocument.h"
#include "graphview.h"
#include "lookandfeel.h"
#include "formatdetect.h"
#include "graphformat.h"
#include "picturefile.h"
#include "readmessages.h"
#include "vectorpainter.h"

#include <QCoreApplication>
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
        // "Edge list" in the window's language.
        filters << QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("ReaderMessage", info.Caption),
                                                 patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

std::string LocalName(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}

}  // namespace

void MainWindow::setUpExportDialogs()
{
    m_importDialog.Title = tr("Impor");
    m_importDialog.Filter = GraphFilters(true).join(";;");
    m_exportDialog.Title = tr("Ekspor");
    m_exportDialog.Filter =
        (GraphFilters() << tr("Gambar PNG (*.png)") << tr("Gambar SVG (*.svg)") << tr("Dokumen PDF (*.pdf)")).join(";;");
    m_exportDialog.DefaultSuffix = "graphml";
}

void MainWindow::importFile()
{
    if (!querySaveChanges())
        return;
    const QString chosen = Dialogs().OpenFileName(this, m_importDialog);
    if (chosen.isEmpty())
        return;
    const GraphFormat format = DetectFormat(LocalName(chosen));
    if (format == GraphFormat::Grf) {
        Dialogs().ErrorBox(this, BoxText(tr("Jenis berkas tidak dikenal: %1").arg(chosen)), caption());
        return;
    }
    importFile(chosen, format);
}

bool MainWindow::importFile(const QString& name, GraphFormat format)
{
    // The file is read whole into a graph of its own: a file that cannot
    // be read, or a read that is cancelled, leaves the document as it is.
    std::optional<ReadResult> read;
    try {
        read = ReadGraphInBackground(this, LocalName(name), format, tr("Membaca %1...").arg(name));
    } catch (const FormatError& error) {
        Dialogs().ErrorBox(this, BoxText(WindowMessage(std::string(error.what()))), caption());
        return false;
    }
    if (!read)
        return false;
    const MessageHandler show = readMessageBoxes();
    for (const std::string& message : read->Messages)
        show(message);
    m_document->Import(*read->Graph);
    showFileName();
    return true;
}

void MainWindow::exportFile()
{
    const QString chosen = Dialogs().SaveFileName(this, m_exportDialog);
    if (chosen.isEmpty())
        return;
    const std::string name = LocalName(chosen);
    if (const auto format = FormatOfFile(name)) {
        WriteGraphFile(m_document->Graph(), name, *format, readMessageBoxes());
        showFileName();
        return;
    }
    const auto picture = PictureFormatOfFile(name);
    if (!picture) {
        Dialogs().ErrorBox(this, BoxText(tr("Jenis berkas tidak dikenal: %1").arg(chosen)), caption());
        return;
    }
    // The whole graph at actual size, or the view as the window shows it.
    const Answer whole = Dialogs().QuestionBox(
        this, tr("Ekspor seluruh graf? Pilih \"Tidak\" untuk gambar tampilan jendela saja."), caption());
    if (whole == Answer::Cancel)
        return;
    PictureScene scene{m_document->Graph(), CellGrid{}, LintaraPaintColors(palette()), font(), {}};
    QRect area;
    if (whole == Answer::Yes) {
        const auto all = WholeGraphArea(scene);
        area = all ? *all : QRect(0, 0, m_view->width(), m_view->height());
    } else {
        scene.Grid = m_view->grid();
        area = QRect(0, 0, m_view->width(), m_view->height());
        if (*picture != PictureFormat::Png && !VectorPictureMatches(scene)) {
            Dialogs().ErrorBox(this, tr("Gambar SVG dan PDF dari tampilan ini terlalu kecil: perbesar tampilan, "
                                        "atau ekspor seluruh graf."), caption());
            return;
        }
    }
    WritePicture(scene, area, name, *picture);
    showFileName();
}

void MainWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_document->FileName().isEmpty() ? caption() : m_document->FileName());
    if (!Dialogs().PrintDialog(this, printer))
        return;
    // The whole graph at actual size, made smaller when it does not fit the page.
    const CellGrid grid;
    const VectorPainter drawing(m_document->Graph(), font());
    const QRect area = drawing.GraphArea(grid).value_or(QRect(0, 0, m_view->width(), m_view->height()));
    QPainter painter(&printer);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // One pixel of the picture is a point (1/72 inch) of the page.
    const double dots = printer.resolution() / 72.0;
    const double scale = std::min({dots, page.width() / area.width(), page.height() / area.height()});
    painter.scale(scale, scale);
    drawing.Paint(painter, area, grid, LintaraPaintColors(palette()));
}
