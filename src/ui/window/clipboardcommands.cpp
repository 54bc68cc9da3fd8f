// "Potong", "Salin" and "Tempel": the selected vertices and the edges
// between them go to the clipboard as .grf text (text/plain, so that they
// paste into a text editor and back) and as GraphML for other programs. A
// paste reads .grf text, or any other graph format that its content shows.
#include "mainwindow.h"

#include "formatdetect.h"
#include "graphdocument.h"
#include "graphml.h"
#include "graphview.h"
#include "stream.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryFile>

#include <memory>

namespace {

const QString GraphMLType = QStringLiteral("application/graphml+xml");

// The graph that the bytes hold, or none when they hold no graph (a bad
// line, or not one vertex).
std::unique_ptr<ZGraph> ReadPasted(const QByteArray& bytes)
{
    const std::string_view head(bytes.constData(), std::min<std::size_t>(bytes.size(), FormatHeadBytes));
    const std::optional<GraphFormat> format = FormatOfContent(head);
    if (!format)
        return nullptr;
    bool bad = false;
    const MessageHandler note = [&bad](const std::string&) { bad = true; };
    std::unique_ptr<ZGraph> graph;
    if (*format == GraphFormat::Grf) {
        graph = std::make_unique<ZGraph>();
        MemoryStream stream(bytes.toStdString());
        ReadGraph(*graph, stream, note);
    } else {
        // The other formats' readers read files.
        QTemporaryFile file;
        if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
            return nullptr;
        try {
            graph = ReadGraphFile(QFile::encodeName(file.fileName()).toStdString(), *format, note);
        } catch (const FormatError&) {
            return nullptr;
        }
    }
    if (bad || !graph || graph->Nodes.empty())
        return nullptr;
    return graph;
}

}  // namespace

void MainWindow::copySelection()
{
    const std::unique_ptr<ZGraph> part = m_document->CopySelection();
    if (part->Nodes.empty())
        return;
    MemoryStream grf;
    WriteGraph(*part, grf);
    MemoryStream graphml;
    WriteGraphML(*part, graphml);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/plain"), QByteArray::fromStdString(grf.Data()));
    data->setData(GraphMLType, QByteArray::fromStdString(graphml.Data()));
    QGuiApplication::clipboard()->setMimeData(data);
}

void MainWindow::cutSelection()
{
    if (m_document->SelectionSize() == 0)
        return;
    copySelection();
    m_document->DeleteNodes(m_document->SelectedNodes(), "Potong");
}

void MainWindow::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    std::unique_ptr<ZGraph> part;
    if (data && data->hasText()) {
        const QByteArray bytes = data->hasFormat(QStringLiteral("text/plain")) ? data->data(QStringLiteral("text/plain"))
                                                                                : data->text().toUtf8();
        part = ReadPasted(bytes);
    }
    if (!part && data && data->hasFormat(GraphMLType))
        part = ReadPasted(data->data(GraphMLType));
    if (!part) {
        Dialogs().ErrorBox(this, tr("Isi papan klip bukan graf."), caption());
        return;
    }
    m_view->cancelTool();
    m_document->Paste(*part, m_view->cursorCell());
}
