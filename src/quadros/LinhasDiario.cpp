/*
 * Reads journal lines into a memory table through a SELECT built from the same column array that
 * defines the table. The journal columns come first in both, then the extras, so values are copied
 * by position and no name is looked up. A load defines and empties the table, opens a read-only
 * transaction and hands each cursor row to a copier made for that read.
 */
#include "LinhasDiario.h"

#include "FbStatement.h"
#include "FbTransaction.h"

#include <QDateTime>
#include <array>

namespace LinhasDiario
{
namespace {

// One journal column: the name used both in the SELECT and in the table, its type and size there,
// and its heading. The order of the entries must agree with the Coluna values, because Titulo
// indexes by them and the copier compares positions with DATAE.
struct Campo
{
    const char *nome;
    mem::ColumnType tipo;
    int tamanho;
    const char *titulo;
};

// No size: a text column holds the stored text whole, however wide the database declares it.
constexpr std::array<Campo, kColunas> kCampos = {{
    {"BALCO", mem::ColumnType::Text, 0, "Conta"},
    {"CODRE", mem::ColumnType::Text, 0, "Receita"},
    {"DATAE", mem::ColumnType::Text, 0, "Data"},
    {"IE", mem::ColumnType::Integer, 0, "Tipo"},
    {"DEBIT", mem::ColumnType::Money, 0, "Débito"},
    {"CREDI", mem::ColumnType::Money, 0, "Crédito"},
    {"FONGRUPO", mem::ColumnType::Text, 0, "Fonte"},
    {"VINGRUPO", mem::ColumnType::Text, 0, "Grupo vínculo"},
    {"VINCODIGO", mem::ColumnType::Text, 0, "Código vínculo"},
    {"CDFUNCAO", mem::ColumnType::Text, 0, "Função"},
    {"CDSUBFUNCAO", mem::ColumnType::Text, 0, "Subfunção"},
    {"CDCATEC", mem::ColumnType::Text, 0, "Categoria"},
    {"FICHA_DES", mem::ColumnType::Integer, 0, "Dotação"},
    {"PKEMP", mem::ColumnType::Integer, 0, "Empenho"},
}};

} // namespace

const std::vector<mem::ColumnDef> &Colunas()
{
    static const std::vector<mem::ColumnDef> colunas = [] {
        std::vector<mem::ColumnDef> c;
        for (const Campo &campo : kCampos)
            c.push_back({QString::fromLatin1(campo.nome), campo.tipo, campo.tamanho});
        return c;
    }();
    return colunas;
}

QString Titulo(Coluna coluna)
{
    return QString::fromUtf8(kCampos.at(size_t(coluna)).titulo);
}

void DefineColunas(mem::MemTable &tabela, const std::vector<mem::ColumnDef> &extras)
{
    // Extras passed for a table that is already defined are ignored.
    if (tabela.hasDefinitions())
        return;
    std::vector<mem::ColumnDef> colunas = Colunas();
    colunas.insert(colunas.end(), extras.begin(), extras.end());
    tabela.define(std::move(colunas));
}

QString Instrucao(const Selecao &selecao)
{
    QStringList lista;
    for (const Campo &campo : kCampos)
        lista << QStringLiteral("P.") + QString::fromLatin1(campo.nome);
    // Extras must be listed in the order of their column definitions, since the copy matches them
    // by position only.
    lista += selecao.extras;
    QString sql = QStringLiteral("SELECT ") + lista.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                  selecao.origem;
    if (!selecao.condicao.isEmpty())
        sql += QStringLiteral(" WHERE ") + selecao.condicao;
    if (!selecao.ordem.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + selecao.ordem;
    return sql;
}

CopiaLinhas::CopiaLinhas(mem::MemTable &tabela, int colunas, size_t primeira)
    : m_tabela(tabela), m_colunas(colunas), m_primeira(primeira), m_textos(size_t(colunas))
{
    // Checked once here, before any row is read; it compares the number of columns, not their
    // names or types.
    if (int(tabela.columns().size()) < colunas)
        throw mem::Error(QStringLiteral("A tabela de lançamentos não tem as colunas pedidas."));
}

int CopiaLinhas::copia(const fb::Row &linha)
{
    const int r = m_tabela.append();
    for (int c = 0; c < m_colunas; ++c) {
        const QVariant &valor = linha[m_primeira + size_t(c)];
        if (c == DATAE) {
            // Lines often come in date order: the same moment repeats line after line.
            if (valor != m_momentoAnterior) {
                m_momentoAnterior = valor;
                m_dataAnterior = m_textos[DATAE].comum(TextoDataHora(valor));
            }
            m_tabela.setValue(r, c, m_dataAnterior);
        } else if (valor.typeId() == QMetaType::QString) {
            // The test is on the value's own type, so a null that is not a string goes through the
            // last branch unchanged.
            m_tabela.setValue(r, c, m_textos[size_t(c)].comum(valor));
        } else {
            m_tabela.setValue(r, c, valor);
        }
    }
    return r;
}

int Acrescenta(fb::Transaction &transacao, const Selecao &selecao, mem::MemTable &tabela)
{
    CopiaLinhas copia(tabela, kColunas + int(selecao.extras.size()));
    fb::Statement instrucao(transacao, Instrucao(selecao));
    fb::Cursor cursor = instrucao.open();
    int lidas = 0;
    for (; cursor.next(); ++lidas)
        copia.copia(cursor.row());
    return lidas;
}

void Carrega(fb::Attachment &conexao, const Selecao &selecao, mem::MemTable &tabela)
{
    // No extras are passed here, so a selection that has them needs a table defined with them
    // beforehand; otherwise the copier throws.
    DefineColunas(tabela);
    tabela.clear();
    try {
        fb::Transaction transacao(conexao, fb::Transaction::Access::ReadOnly);
        Acrescenta(transacao, selecao, tabela);
        transacao.commit();
    } catch (...) {
        // Lines copied before the failure are dropped, so the caller finds either the whole
        // selection or an empty table, and still receives the original exception.
        tabela.clear();
        throw;
    }
}

QVariant TextoDataHora(const QVariant &momento)
{
    // A null moment stays null and does not become an empty text.
    if (momento.isNull())
        return {};
    return momento.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

} // namespace LinhasDiario
