/*
 * Checks how the PDF, PNG, XLSX and CSV writers treat the file they are asked to write. One shared
 * list wraps each writer as a function of the path, and both tests loop over it, so a writer added
 * there gets the permission checks and the refusal checks together. The tests work on real files
 * in a temporary folder and read the results back with stat calls.
 */
#include "CdsConsulta.h"
#include "ExportaGrade.h"
#include "ModeloGrade.h"
#include "EscritaXlsx.h"
#include "PdfWriter.h"
#include "PngWriter.h"
#include "ReportDocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

rpt::Document documento()
{
    rpt::Document d;
    d.title = QStringLiteral("Modo");
    rpt::Page pagina;
    rpt::TextItem texto;
    texto.rect = QRectF(10, 10, 100, 10);
    texto.text = QStringLiteral("Quadro");
    pagina.items.push_back(texto);
    d.pages.push_back(pagina);
    return d;
}

// Keeps the permission bits with setuid, setgid and sticky, and drops the file type. If stat
// fails, the expectation is recorded and the zeroed struct makes the result 0.
mode_t modo(const QString &arquivo)
{
    struct stat s = {};
    EXPECT_EQ(::stat(QFile::encodeName(arquivo).constData(), &s), 0) << arquivo.toStdString();
    return s.st_mode & 07777;
}

// Sets the umask for the test's duration.
class Umask
{
public:
    // umask returns the mask it replaces, which the destructor puts back. The mask belongs to the
    // whole process, not to one thread.
    explicit Umask(mode_t m) : m_antes(::umask(m)) {}
    ~Umask() { ::umask(m_antes); }

private:
    mode_t m_antes;
};

struct Gravador
{
    const char *nome;
    std::function<void(const QString &)> grava;
};

const std::vector<Gravador> &gravadores()
{
    static const std::vector<Gravador> todos = {
        {"pdf", [](const QString &a) { rpt::writePdf(documento(), a); }},
        {"png", [](const QString &a) { rpt::writePng(documento(), 0, a, 30.0); }},
        {"xlsx", [](const QString &a) { EscreveXlsx(a, {QStringLiteral("Quadro")}, {FolhaMontada{QStringLiteral("Q1"), {}, {}}}); }},
        {"csv",
         [](const QString &a) {
             mem::MemTable t;
             CdsConsulta::DefineColunas(t);
             ModeloGrade grade;
             grade.mostra(t, ColunasConsulta());
             ExportaGradeCsv(grade, a);
         }},
    };
    return todos;
}

// Every file written for the user gets what other programs' files get: 0666 less the umask; a
// file it replaces keeps its own mode.
TEST(ModoArquivoUsuario, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode)
{
    QTemporaryDir pasta;
    for (const Gravador &g : gravadores()) {
        SCOPED_TRACE(g.nome);
        for (const mode_t mascara : {mode_t(022), mode_t(027), mode_t(002)}) {
            // The mask is printed in decimal, so 022 gives novo-18.pdf. Each round thus writes a
            // name that does not exist yet.
            const QString novo = pasta.filePath(QStringLiteral("novo-%1.%2").arg(mascara).arg(g.nome));
            {
                // Expected modes are 0644 for 022, 0640 for 027 and 0664 for 002. The inner block
                // ends the mask's effect before the check.
                const Umask u(mascara);
                g.grava(novo);
            }
            EXPECT_EQ(modo(novo), 0666 & ~mascara) << "umask " << std::oct << mascara;
        }
        const QString existente = pasta.filePath(QStringLiteral("existente.%1").arg(g.nome));
        // New files get a single mode under the surrounding umask, so at least one of these two
        // can only come from keeping the old mode.
        for (const mode_t antes : {mode_t(0600), mode_t(0664)}) {
            g.grava(existente);
            ASSERT_EQ(::chmod(QFile::encodeName(existente).constData(), antes), 0);
            g.grava(existente);
            EXPECT_EQ(modo(existente), antes) << std::oct << antes;
        }
    }
}

// A target that exists and is not a regular file is refused with the reason, and stays what it
// was: the rename would otherwise put our file in place of a pipe, a folder or a device node.
TEST(DestinoNaoComum, EveryWriterRefusesItAndLeavesTheNodeAlone)
{
    QTemporaryDir pasta;
    const QString pipe = pasta.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString dispositivo = pasta.filePath(QStringLiteral("nulo"));
    // Without the privilege to make device nodes this fails, and the device case is left out
    // instead of failing the test.
    const bool comDispositivo = ::mknod(QFile::encodeName(dispositivo).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    struct Caso
    {
        QString caminho;
        const char *oQue;
        mode_t tipo;
    };
    std::vector<Caso> casos = {{pipe, "um pipe (FIFO)", S_IFIFO}, {pasta.path(), "uma pasta", S_IFDIR}};
    if (comDispositivo) // only root makes device nodes
        casos.push_back({dispositivo, "um dispositivo", S_IFCHR});
    for (const Gravador &g : gravadores())
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(g.nome) + " " + c.oQue);
            try {
                // Must throw: a plain blocking open of the pipe for writing would wait here, as
                // nothing reads it.
                g.grava(c.caminho);
                ADD_FAILURE() << "written";
            } catch (const std::exception &e) {
                EXPECT_EQ(QString::fromUtf8(e.what()),
                          QStringLiteral("O destino %1 já existe e é %2, não um arquivo comum: escolha outro nome.")
                              .arg(c.caminho, QString::fromUtf8(c.oQue)));
            }
            // lstat does not follow links, so a link put in place of the node would show up as a
            // changed type.
            struct stat st = {};
            ASSERT_EQ(::lstat(QFile::encodeName(c.caminho).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & S_IFMT, c.tipo);
        }
}

} // namespace
