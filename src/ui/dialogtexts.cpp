#include "dialogtexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <cstring>

namespace {

struct DialogText {
    const char* Context;
    const char* Source;  // Qt's English text
    const char* Text;    // ours
};

// The texts that Qt's file dialog and message boxes show.
constexpr DialogText IndonesianTexts[] = {
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "&Yes", "&Ya"},
    {"QPlatformTheme", "&No", "&Tidak"},
    {"QPlatformTheme", "Cancel", "Batal"},
    {"QPlatformTheme", "Open", "Buka"},
    {"QPlatformTheme", "Save", "Simpan"},
    {"QPlatformTheme", "Close", "Tutup"},
    {"QFileDialog", "&Open", "&Buka"},
    {"QFileDialog", "&Save", "&Simpan"},
    {"QFileDialog", "Look in:", "Lihat di:"},
    {"QFileDialog", "File &name:", "&Nama arsip:"},
    {"QFileDialog", "Files of type:", "Jenis arsip:"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 sudah ada.\nGanti arsip itu?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nArsip tidak ditemukan.\nPeriksa nama arsipnya."},
    {"QFileDialog", "All Files (*)", "Semua arsip (*)"},
    {"QFileDialog", "Back", "Kembali"},
    {"QFileDialog", "Go back", "Kembali"},
    {"QFileDialog", "Forward", "Maju"},
    {"QFileDialog", "Go forward", "Maju"},
    {"QFileDialog", "Parent Directory", "Folder induk"},
    {"QFileDialog", "Go to the parent directory", "Ke folder induk"},
    {"QFileDialog", "Create New Folder", "Buat folder baru"},
    {"QFileDialog", "Create a New Folder", "Buat folder baru"},
    {"QFileDialog", "New Folder", "Folder baru"},
    {"QFileDialog", "&New Folder", "Folder &baru"},
    {"QFileDialog", "List View", "Daftar"},
    {"QFileDialog", "Change to list view mode", "Tampilkan sebagai daftar"},
    {"QFileDialog", "Detail View", "Rincian"},
    {"QFileDialog", "Change to detail view mode", "Tampilkan rinciannya"},
    {"QFileDialog", "&Delete", "&Hapus"},
    {"QFileDialog", "&Rename", "&Ganti nama"},
    {"QFileDialog", "Show &hidden files", "Tampilkan arsip &tersembunyi"},
    {"QFileSystemModel", "Name", "Nama"},
    {"QFileSystemModel", "Size", "Ukuran"},
    {"QFileSystemModel", "Type", "Jenis"},
    {"QFileSystemModel", "Date Modified", "Tanggal diubah"},
    {"QFileSystemModel", "Computer", "Komputer"},
};

class IndonesianDialogTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (!context || !sourceText)
            return {};
        for (const DialogText& text : IndonesianTexts)
            if (std::strcmp(text.Context, context) == 0 && std::strcmp(text.Source, sourceText) == 0)
                return QString::fromUtf8(text.Text);
        return {};
    }
};

}  // namespace

DialogTranslations::DialogTranslations(const QLocale& locale)
{
    auto qt = std::make_unique<QTranslator>();
    QtLoaded = qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (QtLoaded)
        Translator = std::move(qt);
    else
        Translator = std::make_unique<IndonesianDialogTranslator>();
    QCoreApplication::installTranslator(Translator.get());
}

DialogTranslations::~DialogTranslations()
{
    QCoreApplication::removeTranslator(Translator.get());
}
