/*
 * Drives the print preview and the save dialogs through real Qt widgets and compares what they
 * show with what the reports contain. Most preview tests start from one rendered three-page
 * document, then find toolbar actions, labels and the thumbnail list by walking the dialog's
 * children, so they depend on visible captions. Where a call blocks in a modal dialog, a
 * zero-delay timer queued beforehand does the checking and closing from inside that dialog's own
 * event loop. The save path tests work in temporary folders, and the last one also redirects the
 * home folder through environment variables and puts them back at the end.
 */
#include "PreviewDialog.h"
#include "PreviewSink.h"
#include "SavePath.h"
#include "ReportRenderer.h"
#include "ReportTestSupport.h"
#include "ThumbnailModel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidgetAction>
#include <QLabel>
#include <QListView>
#include <QTreeView>
#include <QElapsedTimer>
#include <QMap>
#include <QDate>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

namespace
{

using namespace rpt;
using namespace rpt::test;

// Forty rows of 10 mm at 16 rows a page fill pages of 16, 16 and 8 rows, hence three pages. The
// report keeps only a pointer to `data`, so it has to be rendered here, before the local source
// goes out of scope.
Document threePages()
{
    ListDataSource data({QStringLiteral("NOME")});
    for (int i = 1; i <= 40; ++i)
        data.addRow({QStringLiteral("Linha %1").arg(i)});
    return render(simpleReport(data));
}

// Finds the page indicator by its wording, since the label is not looked up by object name.
// Without a label starting with "Página" the result is a null string, which fails the comparisons
// in the caller.
QString pageLabel(const PreviewDialog &dialog)
{
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text().startsWith(QStringLiteral("Página")))
            return label->text();
    }
    return {};
}

TEST(Preview, NavigatesThePagesAndShowsWhereItIs)
{
    PreviewDialog dialog(threePages());
    dialog.resize(1200, 800);
    dialog.show();

    EXPECT_EQ(dialog.pageCount(), 3);
    EXPECT_EQ(dialog.currentPage(), 0);
    EXPECT_EQ(pageLabel(dialog), QStringLiteral("Página 1 de 3"));
    // A page beyond the end goes to the last one: index 7 becomes 2, shown as page 3 because the
    // label counts from one.
    dialog.showPage(7);
    EXPECT_EQ(dialog.currentPage(), 2);
    EXPECT_EQ(pageLabel(dialog), QStringLiteral("Página 3 de 3"));

    // The thumbnail list and the page view are tied both ways: showing a page has moved the list's
    // current row to 2, and choosing row 1 in the list has to move the dialog to page 1.
    auto *thumbnails = dialog.findChild<QListView *>();
    ASSERT_NE(thumbnails, nullptr);
    EXPECT_EQ(thumbnails->currentIndex().row(), 2);
    thumbnails->setCurrentIndex(thumbnails->model()->index(1, 0));
    EXPECT_EQ(dialog.currentPage(), 1);
}

TEST(Preview, ToolbarOffersPortugueseActions)
{
    PreviewDialog dialog(threePages());
    QStringList captions;
    for (const QAction *action : dialog.findChild<QToolBar *>()->actions())
        captions << action->text();
    // Captions are compared in full, so a changed accent or a changed number of dots fails here.
    // The accented literals are plain char strings and need `fromUtf8` to become the same text as
    // the actions carry.
    for (const char *caption : {"Imprimir...", "Salvar como PDF...", "Próxima", "Anterior",
                                "Ampliar", "Reduzir", "Fechar"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
}

TEST(Preview, OffersTheSpreadsheetOnlyWhenTheDocumentCanExportIt)
{
    // This caption ends in the single ellipsis character, not in three dots as "Imprimir..." does;
    // the comparison is exact, so the two forms are not interchangeable.
    const auto temExportacao = [](const PreviewDialog &dialog) {
        for (const QAction *action : dialog.findChild<QToolBar *>()->actions())
            if (action->text() == QStringLiteral("Exportar planilha…"))
                return true;
        return false;
    };
    EXPECT_FALSE(temExportacao(PreviewDialog(threePages())));

    Document document = threePages();
    QStringList paths;
    // The callback only records the path it receives, so the export below creates no spreadsheet.
    // It is set before the dialog is built, because the dialog gets its document in the
    // constructor.
    document.exportSpreadsheet = [&paths](const QString &path) { paths << path; };
    PreviewDialog dialog(document);
    EXPECT_TRUE(temExportacao(dialog));
    EXPECT_TRUE(dialog.exportSpreadsheetTo(QStringLiteral("/tmp/q.xlsx")));
    EXPECT_EQ(paths, QStringList{QStringLiteral("/tmp/q.xlsx")});
}

TEST(Preview, ZoomFitsThePageWidthThenSteps)
{
    PreviewDialog dialog(threePages());
    dialog.resize(1000, 700);
    dialog.show();
    // The resize and show events have to be delivered before the zoom is read, since the fitted
    // zoom depends on the width the view really received.
    QApplication::processEvents();
    const double fitted = dialog.zoom();
    EXPECT_GT(fitted, 0.1);
    EXPECT_LT(fitted, 1.2); // a 297 mm page is wider than the ~800 px view at real size

    QAction *zoomIn = nullptr;
    for (QAction *action : dialog.findChild<QToolBar *>()->actions()) {
        if (action->text() == QStringLiteral("Ampliar"))
            zoomIn = action;
    }
    ASSERT_NE(zoomIn, nullptr);
    zoomIn->trigger();
    // One step multiplies the current zoom by 1.25 rather than jumping to a preset: a fitted zoom
    // of 0.8 would become 1.0.
    EXPECT_NEAR(dialog.zoom(), fitted * 1.25, 1e-9);
}

TEST(Preview, ThumbnailsArePagePictures)
{
    const Document document = threePages();
    ThumbnailModel model(document, 150);
    ASSERT_EQ(model.rowCount(), 3);
    // The last page is the least filled, with rows 33 to 40 only, and still has to produce a
    // visible picture. Its height follows from the landscape sheet: 150 * 210 / 297 is 106.06, so
    // 106 pixels.
    const QImage thumbnail = model.data(model.index(2), Qt::DecorationRole).value<QImage>();
    EXPECT_EQ(thumbnail.width(), 150);
    EXPECT_EQ(thumbnail.height(), 106);
    // Looks for one pixel darker than mid-light gray, leaving out the outermost pixels so that a
    // border alone would not count as page content. Both loop conditions test `inked`, so the
    // search ends at the first hit.
    bool inked = false;
    for (int y = 1; y < thumbnail.height() - 1 && !inked; ++y)
        for (int x = 1; x < thumbnail.width() - 1 && !inked; ++x)
            inked = qGray(thumbnail.pixel(x, y)) < 160;
    EXPECT_TRUE(inked);
}

TEST(Preview, SinkShowsTheDocumentMaximizedUntilClosed)
{
    bool sawMaximized = false;
    QString title;
    // Queued before `present`, which does not return until the preview is closed; the lambda runs
    // inside that modal loop, where the preview is the active modal widget. Closing it there is
    // what lets the test continue.
    QTimer::singleShot(0, [&] {
        QWidget *preview = QApplication::activeModalWidget();
        ASSERT_NE(preview, nullptr);
        sawMaximized = preview->windowState().testFlag(Qt::WindowMaximized);
        title = preview->windowTitle();
        preview->close();
    });
    PreviewSink sink;
    sink.present(threePages());
    EXPECT_TRUE(sawMaximized);
    // The title comes from the `documentTitle` set in `simpleReport`.
    EXPECT_EQ(title, QStringLiteral("Teste"));
}

} // namespace

namespace
{

// Every action of the preview is reachable without the mouse: a key of its own, and its button
// stops the Tab key.
TEST(Preview, EveryActionHasItsOwnKeyAndItsButtonTakesTheFocus)
{
    Document document = threePages();
    // An empty callback is enough to make the spreadsheet action appear, so its key and focus are
    // checked along with the others.
    document.exportSpreadsheet = [](const QString &) {};
    PreviewDialog dialog(document);
    dialog.resize(1200, 800);
    dialog.show();
    dialog.activateWindow();
    // Key presses and focus depend on the window being active, so nothing is sent until the window
    // system confirms it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    auto *toolBar = dialog.findChild<QToolBar *>();
    QList<QKeySequence> keys;
    QStringList captions;
    for (QAction *action : toolBar->actions()) {
        // Separators and embedded widgets are not commands with a caption and a key, so they are
        // left out of the checks.
        if (action->isSeparator() || qobject_cast<QWidgetAction *>(action))
            continue;
        captions << action->text();
        SCOPED_TRACE(action->text().toStdString());
        EXPECT_FALSE(action->shortcut().isEmpty());
        // Comparing each shortcut with those already collected catches duplicates; two actions
        // sharing a key would make it ambiguous in Qt and trigger neither.
        EXPECT_FALSE(keys.contains(action->shortcut()));
        keys << action->shortcut();
        EXPECT_TRUE(toolBar->widgetForAction(action)->focusPolicy() & Qt::TabFocus);
    }
    EXPECT_TRUE(captions.contains(QStringLiteral("Exportar planilha…")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Primeira")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Última")));

    // Sends the key to whatever holds the focus, as a user's key press would go, and falls back to
    // the dialog when nothing does. It returns the page index reached, so each expectation covers
    // one key.
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, k, m);
        return dialog.currentPage();
    };
    EXPECT_EQ(key(Qt::Key_End, Qt::ControlModifier), 2);
    EXPECT_EQ(key(Qt::Key_Home, Qt::ControlModifier), 0);
}

TEST(Preview, WritingAFileRunsAsOneLongPieceOfWork)
{
    Document document = threePages();
    QStringList paths;
    document.exportSpreadsheet = [&paths](const QString &path) { paths << path; };
    PreviewDialog dialog(document);
    int runs = 0;
    // The replacement runner counts its calls and has to call `work` itself; the path list is
    // empty before that call and filled after it, which shows that the export happens inside the
    // runner.
    dialog.setLongWork([&](const std::function<void()> &work) {
        ++runs;
        EXPECT_TRUE(paths.isEmpty()); // the work runs inside, not before
        work();
    });
    EXPECT_TRUE(dialog.exportSpreadsheetTo(QStringLiteral("/tmp/q.xlsx")));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(paths, QStringList{QStringLiteral("/tmp/q.xlsx")});
}

// A name typed without its extension is the file the dialog asks about replacing, and the file
// that is then written.
TEST(SavePath, ANameWithoutItsExtensionIsAskedAboutUnderItsRealName)
{
    QTemporaryDir dir;
    // The file has to exist already, otherwise the dialog has nothing to ask about replacing.
    QFile existing(dir.filePath(QStringLiteral("anexo3.pdf")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("anterior");
    existing.close();

    QString suffix;
    QString question;
    // Runs inside the event loop of the dialog that `askSavePath` opens further down. The suffix
    // is read back as "pdf", without the dot of the ".pdf" argument.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        suffix = dialog->defaultSuffix();
        dialog->setDirectory(dir.path());
        dialog->selectFile(QStringLiteral("anexo3"));
        // Queued before `accept`, because accepting opens the replace question and blocks there;
        // the timer then fires in the question's loop and answers Yes. Should no question appear,
        // `question` stays empty and the check on its text fails.
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                question = box->text();
                box->button(QMessageBox::Yes)->click();
            }
        });
        QMetaObject::invokeMethod(dialog, "accept"); // as the "Save" button does
    });
    const QString path = askSavePath(nullptr, QStringLiteral("Salvar como PDF"), QStringLiteral("relatorio"),
                                     QStringLiteral(".pdf"), QStringLiteral("Arquivos PDF (*.pdf)"));
    EXPECT_EQ(suffix, QStringLiteral("pdf"));
    EXPECT_TRUE(question.contains(QStringLiteral("anexo3.pdf"))) << question.toStdString();
    EXPECT_EQ(path, dir.filePath(QStringLiteral("anexo3.pdf")));
}

// The dialog names folders and files and writes their dates in Portuguese, whatever the
// machine's language.
TEST(SavePath, TheDialogSaysKindsAndDatesInPortuguese)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("relatorios")));
    QFile file(dir.filePath(QStringLiteral("quadro5.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QFileDialog dialog(nullptr, QStringLiteral("Salvar"), dir.path());
    localizeFileDialog(dialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    // "treeView" is the object name of the detail list in Qt's own file dialog; a native platform
    // dialog has no such child.
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel *model = view->model();
    QMap<QString, QStringList> rows; // name -> kind, date
    QElapsedTimer waited;
    waited.start();
    // The file system model fills in from a background thread, so events are processed until both
    // entries have a kind and a date, for at most five seconds. The map is rebuilt on each pass,
    // which drops values read while the model was still loading.
    while (rows.size() < 2 && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        rows.clear();
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
            const QString name = model->index(r, 0, view->rootIndex()).data().toString();
            // Columns of Qt's file system model: 0 is the name, 1 the size, 2 the kind and 3 the
            // modification date.
            const QString kind = model->index(r, 2, view->rootIndex()).data().toString();
            const QString date = model->index(r, 3, view->rootIndex()).data().toString();
            if (!kind.isEmpty() && !date.isEmpty())
                rows.insert(name, {kind, date});
        }
    }
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.value(QStringLiteral("relatorios")).value(0), QStringLiteral("Pasta"));
    EXPECT_EQ(rows.value(QStringLiteral("quadro5.pdf")).value(0), QStringLiteral("Arquivo PDF"));
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Only the start is compared, as the time of day may follow the date.
    EXPECT_TRUE(rows.value(QStringLiteral("quadro5.pdf")).value(1).startsWith(today))
        << rows.value(QStringLiteral("quadro5.pdf")).value(1).toStdString();
}

} // namespace

// Save dialogs open in the user's documents (home without them), then where the last file of the
// same kind went; never in the program's folder.
TEST(PastaDeGravacao, DocumentsFirstThenTheLastFolderOfTheSameKind)
{
    QTemporaryDir casa;
    // Both variables are process-wide, so the old values are kept for restoring after the last
    // check. Pointing them into the temporary folder keeps the user's real home and configuration
    // out of the test.
    const QByteArray homeAntes = qgetenv("HOME"), xdgAntes = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(casa.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.path() + "/.config"));
    // Neither a Documents folder nor a remembered one exists yet, so the answer is the home folder
    // itself.
    EXPECT_EQ(rpt::saveFolderFor(".teste-pdf"), casa.path());
    ASSERT_TRUE(QDir(casa.path()).mkdir("Documents"));
    EXPECT_EQ(rpt::saveFolderFor(".teste-pdf"), casa.path() + "/Documents");
    ASSERT_TRUE(QDir(casa.path()).mkdir("relatorios"));
    // Takes the path of the saved file and remembers its folder; quadro5.pdf itself is not created
    // here.
    rpt::rememberSaveFolder(".teste-pdf", casa.path() + "/relatorios/quadro5.pdf");
    EXPECT_EQ(rpt::saveFolderFor(".teste-pdf"), casa.path() + "/relatorios");
    EXPECT_EQ(rpt::saveFolderFor(".teste-csv"), casa.path() + "/Documents"); // each kind its own
    ASSERT_TRUE(QDir(casa.path() + "/relatorios").removeRecursively());
    EXPECT_EQ(rpt::saveFolderFor(".teste-pdf"), casa.path() + "/Documents"); // a folder gone is forgotten
    qputenv("HOME", homeAntes);
    // `qgetenv` gives an empty value for a variable that was not set, so in that case it is
    // removed again instead of being left defined as empty.
    if (xdgAntes.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdgAntes);
}
