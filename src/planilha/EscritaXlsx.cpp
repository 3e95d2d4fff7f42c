/*
 * Turns assembled sheets into an .xlsx file through libxlsxwriter. EscreveXlsx checks the target,
 * opens a temporary file beside it, creates the workbook and its shared formats, and has
 * escreveFolha fill one worksheet per sheet. Cell writes go through Escrita, which turns a library
 * error code into ErroPlanilha. The order at the end matters: the workbook is closed first, which
 * is when its contents reach the disk, then the mode is set, and the rename onto the target comes
 * last.
 */
#include "EscritaXlsx.h"

#include "ErroPlanilha.h"
#include "ArquivoComum.h"
#include "PendingFiles.h"
#include "UserFileMode.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <memory>
#include <system_error>
#include <xlsxwriter.h>

namespace {

// Excel number format codes, written in the US notation the file format requires; the reader's
// locale decides the separators shown.
const char *const kFormatoValor = "#,##0.00";
const char *const kFormatoPercentual = "0.00%";
const char *const kFormatoData = "dd/mm/yyyy";
const char *const kFormatoDataHora = "dd/mm/yyyy hh:mm:ss";

QString mensagemFalha(const QString &arquivo, const QString &motivo)
{
    // Both values go into one arg() call, so a "%2" inside a path is not mistaken for a
    // placeholder.
    return QStringLiteral("Não foi possível gravar a planilha %1: %2").arg(QDir::toNativeSeparators(arquivo), motivo);
}

// The workbook's formats: plain or bold, for texts, amounts and percentages.
struct Formatos
{
    // In each array, index 0 is plain and 1 is bold, so a bool selects the format directly. The
    // workbook owns these formats, and they end when it is closed.
    lxw_format *texto[2];
    lxw_format *valor[2];
    lxw_format *percentual[2];
    lxw_format *data[2];
    lxw_format *dataHora[2];
    lxw_format *entidade;

    explicit Formatos(lxw_workbook *livro)
    {
        for (int negrito = 0; negrito < 2; ++negrito) {
            texto[negrito] = novo(livro, negrito, nullptr);
            valor[negrito] = novo(livro, negrito, kFormatoValor);
            percentual[negrito] = novo(livro, negrito, kFormatoPercentual);
            data[negrito] = novo(livro, negrito, kFormatoData);
            dataHora[negrito] = novo(livro, negrito, kFormatoDataHora);
        }
        entidade = novo(livro, true, nullptr);
        format_set_font_size(entidade, 12);
    }

    // Picks the format for a numeric cell. Date cells do not come through here: escreveFolha
    // chooses between data and dataHora from the value itself.
    lxw_format *de(TipoColuna tipo, bool negrito) const
    {
        switch (tipo) {
        case TipoColuna::Valor:
            return valor[negrito];
        case TipoColuna::Percentual:
            return percentual[negrito];
        case TipoColuna::Data:
        case TipoColuna::Texto:
            break;
        }
        return texto[negrito];
    }

private:
    // A null `numero` leaves the general number format in place, as for texts.
    static lxw_format *novo(lxw_workbook *livro, bool negrito, const char *numero)
    {
        lxw_format *f = workbook_add_format(livro);
        if (negrito)
            format_set_bold(f);
        if (numero)
            format_set_num_format(f, numero);
        return f;
    }
};

// Writes to one worksheet with zero-based rows and columns. It keeps the final file name, not the
// temporary one, so that messages name the file the user asked for.
class Escrita
{
public:
    Escrita(lxw_worksheet *folha, const QString &arquivo) : m_folha(folha), m_arquivo(arquivo) {}

    void texto(int linha, int coluna, const QString &valor, lxw_format *formato)
    {
        confere(worksheet_write_string(m_folha, lxw_row_t(linha), lxw_col_t(coluna), valor.toUtf8().constData(), formato));
    }
    void numero(int linha, int coluna, double valor, lxw_format *formato)
    {
        confere(worksheet_write_number(m_folha, lxw_row_t(linha), lxw_col_t(coluna), valor, formato));
    }
    void data(int linha, int coluna, const QDateTime &valor, lxw_format *formato)
    {
        const QDate d = valor.date();
        const QTime t = valor.time();
        // Milliseconds are dropped here: 10:20:30.900 is written as 10:20:30.
        lxw_datetime quando = {d.year(), d.month(), d.day(), t.hour(), t.minute(), double(t.second())};
        confere(worksheet_write_datetime(m_folha, lxw_row_t(linha), lxw_col_t(coluna), &quando, formato));
    }
    void largura(int coluna, double caracteres)
    {
        // First and last column are the same, so one column is set; the null format leaves its
        // cells' formats alone.
        confere(worksheet_set_column(m_folha, lxw_col_t(coluna), lxw_col_t(coluna), caracteres, nullptr));
    }

private:
    void confere(lxw_error erro) const
    {
        if (erro != LXW_NO_ERROR)
            throw ErroPlanilha(mensagemFalha(m_arquivo, QString::fromUtf8(lxw_strerror(erro))));
    }

    lxw_worksheet *m_folha;
    QString m_arquivo;
};

// Fills one sheet from top to bottom with a single running row. With four heading lines the
// captions land on row index 5 and the first data row on 6.
void escreveFolha(Escrita &escrita, const Formatos &formatos, const QStringList &cabecalho, const FolhaMontada &folha)
{
    int linha = 0;
    for (const QString &texto : cabecalho) {
        // An empty heading line writes no cell but still takes its row, so the rows below keep
        // their places.
        if (!texto.isEmpty())
            escrita.texto(linha, 0, texto, linha == 0 ? formatos.entidade : formatos.texto[false]);
        ++linha;
    }
    ++linha; // a blank row before the captions
    for (size_t c = 0; c < folha.colunas.size(); ++c) {
        const ColunaFolha &coluna = folha.colunas[c];
        escrita.largura(int(c), coluna.largura);
        if (!coluna.titulo.isEmpty())
            escrita.texto(linha, int(c), coluna.titulo, formatos.texto[true]);
    }
    ++linha;
    for (const LinhaFolha &l : folha.linhas) {
        for (size_t c = 0; c < l.celulas.size(); ++c) {
            const QVariant &v = l.celulas[c];
            // Nothing is written for null or empty text, so the cell stays truly empty. Zero is
            // not null and is written as a number.
            if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
                continue;
            if (v.typeId() == QMetaType::QString) {
                escrita.texto(linha, int(c), v.toString(), formatos.texto[l.negrito]);
                continue;
            }
            if (v.typeId() == QMetaType::QDateTime) {
                const QDateTime quando = v.toDateTime();
                // A time of exactly midnight counts as a pure date and shows without hours.
                escrita.data(linha, int(c), quando,
                             quando.time() == QTime(0, 0) ? formatos.data[l.negrito] : formatos.dataHora[l.negrito]);
                continue;
            }
            // Only numbers get this far. A row must not have more cells than the sheet has
            // columns, because the cell's index selects the column's type.
            const TipoColuna tipo = folha.colunas[c].tipo;
            if (v.typeId() != qMetaTypeId<Dinheiro>()) { // an integer: a number as it is
                escrita.numero(linha, int(c), double(v.toLongLong()), formatos.de(tipo, l.negrito));
                continue;
            }
            // A cell's number is a double: the one nearest to the exact amount, or to the exact
            // fraction a percentage stands for (16.25 -> 0.1625).
            const qint64 centavos = v.value<Dinheiro>().centavos();
            // An amount of 123456 cents becomes 1234.56; in a percentage column 1625 becomes
            // 0.1625, which Excel shows as 16.25%.
            const double valor = tipo == TipoColuna::Percentual ? double(centavos) / 10000.0 : double(centavos) / 100.0;
            escrita.numero(linha, int(c), valor, formatos.de(tipo, l.negrito));
        }
        ++linha;
    }
}

// Closes the workbook when an exception leaves EscreveXlsx early, which also frees its memory. The
// normal path releases the pointer first and closes it by hand to see the error code.
struct FechaLivro
{
    void operator()(lxw_workbook *livro) const { workbook_close(livro); }
};

} // namespace

void EscreveXlsx(const QString &arquivo, const QStringList &cabecalho, const std::vector<FolhaMontada> &folhas)
{
    // Asked before anything is created, so a refused target leaves no temporary file behind.
    if (const auto recusa = proc::destinoRecusado(arquivo))
        throw ErroPlanilha(*recusa);
    const QFileInfo alvo(arquivo);
    // The temporary file lies in the target's own directory, so the final rename stays within one
    // file system and can replace the target in one step. QTemporaryFile fills in the XXXXXX and
    // deletes the file on destruction.
    QTemporaryFile temporario(alvo.absolutePath() + QStringLiteral("/.") + alvo.fileName() + QStringLiteral(".XXXXXX"));
    if (!temporario.open())
        throw ErroPlanilha(mensagemFalha(arquivo, temporario.errorString()));
    // Closing keeps the file and its unique name; libxlsxwriter then opens it again by path.
    temporario.close();
    const proc::PendingFile pendente(temporario.fileName());
    const QByteArray caminho = QFile::encodeName(temporario.fileName());

    // Declared after `temporario`, so during unwinding the workbook is closed before the temporary
    // file is deleted.
    std::unique_ptr<lxw_workbook, FechaLivro> livro(workbook_new(caminho.constData()));
    if (!livro)
        throw ErroPlanilha(mensagemFalha(arquivo, QStringLiteral("memória insuficiente")));
    const Formatos formatos(livro.get());
    for (const FolhaMontada &folha : folhas) {
        lxw_worksheet *planilha = workbook_add_worksheet(livro.get(), folha.nome.toUtf8().constData());
        // The library returns null for names Excel does not accept, such as ones over 31
        // characters or already used in this workbook.
        if (!planilha)
            throw ErroPlanilha(mensagemFalha(arquivo, QStringLiteral("nome de folha inválido: %1").arg(folha.nome)));
        Escrita escrita(planilha, arquivo);
        escreveFolha(escrita, formatos, cabecalho, folha);
    }
    // release() comes first because workbook_close frees the workbook even when it fails; the
    // deleter must not close it a second time.
    const lxw_error erro = workbook_close(livro.release());
    if (erro != LXW_NO_ERROR)
        throw ErroPlanilha(mensagemFalha(arquivo, QString::fromUtf8(lxw_strerror(erro))));

    // The temporary copy is the owner's only; the spreadsheet gets the mode of any other file.
    if (!proc::applyUserFileMode(temporario.fileName(), alvo.absoluteFilePath()))
        throw ErroPlanilha(mensagemFalha(arquivo, QStringLiteral("não foi possível ajustar as permissões do arquivo")));
    // With an error_code the rename reports failure here instead of throwing filesystem_error, so
    // callers still get ErroPlanilha.
    std::error_code falha;
    std::filesystem::rename(std::filesystem::path(caminho.constData()), std::filesystem::path(QFile::encodeName(alvo.absoluteFilePath()).constData()), falha);
    if (falha)
        throw ErroPlanilha(mensagemFalha(arquivo, QString::fromLocal8Bit(falha.message())));
}
