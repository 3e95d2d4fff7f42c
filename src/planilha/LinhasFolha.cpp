/*
 * Turns a result table and a sheet layout into the finished rows of the sheet. MontaFolha resolves
 * the captions and runs Montagem, which walks the table once in order and finds where groups
 * break. At a break it writes the footers of the ended groups, then the headings of the new ones,
 * then the detail row. Groups are runs of neighbouring rows, so the table must arrive sorted by
 * its break fields; a value that returns later opens a new group.
 */
#include "LinhasFolha.h"

#include <stdexcept>

namespace {

class Montagem
{
public:
    // Looks up the column and break fields at once, so a missing one throws even when the table is
    // empty. Heading fields are looked up when a heading is built.
    Montagem(const FolhaQuadro &folha, const mem::MemTable &tabela) : m_folha(folha), m_tabela(tabela)
    {
        for (const ColunaFolha &c : folha.colunas)
            for (const QString &campo : c.campos)
                coluna(campo);
        for (const QuebraFolha &q : folha.quebras)
            coluna(q.campo);
    }

    std::vector<LinhaFolha> linhas()
    {
        const int total = m_tabela.rowCount();
        const size_t niveis = m_folha.quebras.size();
        // For each level, the row where its current group began; its footer sums from there.
        std::vector<int> inicio(niveis, 0);
        for (int r = 0; r < total; ++r) {
            const size_t quebra = r == 0 ? 0 : primeiraQuebra(r - 1, r);
            // Footers run from the innermost level outwards and come before the headings, which
            // overwrite `inicio`. With groups A, A, B, row 2 first closes A over rows 0 and 1,
            // then opens B.
            if (r > 0)
                for (size_t n = niveis; n-- > quebra;)
                    rodape(n, inicio[n], r);
            for (size_t n = quebra; n < niveis; ++n) {
                inicio[n] = r;
                cabecalho(n, r);
            }
            detalhe(r);
        }
        // The last groups have no following row to close them. An empty table gives no rows at
        // all, not even a total.
        if (total > 0) {
            for (size_t n = niveis; n-- > 0;)
                rodape(n, inicio[n], total);
            if (!m_folha.total.isEmpty())
                m_linhas.push_back(linhaDeSomas(0, m_folha.total, 0, m_folha.totalComSomas ? total : 0));
        }
        // Moves the rows out, so a Montagem is good for one call.
        return std::move(m_linhas);
    }

private:
    int coluna(const QString &campo) const
    {
        const int c = m_tabela.columnIndex(campo);
        if (c < 0)
            throw std::invalid_argument("campo inexistente na tabela: " + campo.toStdString());
        return c;
    }

    QString texto(int linha, const QStringList &campos, const QString &separador) const
    {
        QStringList partes;
        for (const QString &campo : campos)
            partes << m_tabela.value(linha, coluna(campo)).toString();
        return partes.join(separador);
    }

    // Compares this level and every level outside it, so an inner group also ends when only an
    // outer value changes.
    bool mesmoGrupo(size_t nivel, int a, int b) const
    {
        for (size_t n = 0; n <= nivel; ++n) {
            const int c = coluna(m_folha.quebras[n].campo);
            if (m_tabela.value(a, c) != m_tabela.value(b, c))
                return false;
        }
        return true;
    }

    // Gives the outermost level that changed, or the number of levels when none did; the loops in
    // linhas() then do nothing.
    size_t primeiraQuebra(int anterior, int linha) const
    {
        size_t n = 0;
        while (n < m_folha.quebras.size() && mesmoGrupo(n, anterior, linha))
            ++n;
        return n;
    }

    // Builds a bold row over rows `de` up to but not including `ate`. Callers pass an empty range
    // to get the label without sums.
    LinhaFolha linhaDeSomas(int colunaTexto, const QString &rotulo, int de, int ate) const
    {
        LinhaFolha linha{true, std::vector<QVariant>(m_folha.colunas.size())};
        // Set before the sums: if the label's column holds amounts, the sum replaces it.
        linha.celulas[size_t(colunaTexto)] = rotulo;
        for (size_t c = 0; c < m_folha.colunas.size(); ++c) {
            if (m_folha.colunas[c].tipo != TipoColuna::Valor || de >= ate)
                continue;
            const int campo = coluna(m_folha.colunas[c].campos.front());
            Dinheiro soma;
            // Adds exact cents. A null counts as zero, while a binary floating-point value makes
            // deValor throw.
            for (int r = de; r < ate; ++r)
                soma += Dinheiro::deValor(m_tabela.value(r, campo));
            linha.celulas[c] = QVariant::fromValue(soma);
        }
        return linha;
    }

    void cabecalho(size_t nivel, int linha)
    {
        const QuebraFolha &q = m_folha.quebras[nivel];
        if (q.titulo.isEmpty())
            return;
        const QString rotulo = texto(linha, q.titulo, QStringLiteral(" "));
        if (q.omiteEmBranco && rotulo.trimmed().isEmpty())
            return;
        // The heading stands above its rows, so its sums need the group's end beforehand; this
        // looks ahead for the first row outside the group.
        int fim = linha + 1;
        while (fim < m_tabela.rowCount() && mesmoGrupo(nivel, linha, fim))
            ++fim;
        m_linhas.push_back(linhaDeSomas(q.coluna, rotulo, linha, q.somasTitulo ? fim : linha));
    }

    void rodape(size_t nivel, int de, int ate)
    {
        const QuebraFolha &q = m_folha.quebras[nivel];
        if (!q.rodape.isEmpty())
            m_linhas.push_back(linhaDeSomas(q.coluna, q.rodape, de, q.somasRodape ? ate : de));
    }

    void detalhe(int linha)
    {
        LinhaFolha l{false, {}};
        for (const ColunaFolha &c : m_folha.colunas) {
            if (c.tipo == TipoColuna::Texto) {
                l.celulas.emplace_back(texto(linha, c.campos, c.separador));
            } else {
                // Numbers keep their stored type, because EscritaXlsx chooses the cell's format by
                // it.
                const QVariant v = m_tabela.value(linha, coluna(c.campos.front()));
                l.celulas.push_back(v);
            }
        }
        if (m_folha.negritoPeloTitulo)
            l.negrito = LinhaQuadro1EmNegrito(m_tabela.value(linha, coluna(QStringLiteral("TITULO"))).toString());
        m_linhas.push_back(std::move(l));
    }

    const FolhaQuadro &m_folha;
    const mem::MemTable &m_tabela;
    std::vector<LinhaFolha> m_linhas;
};

} // namespace

FolhaMontada MontaFolha(const FolhaQuadro &folha, const mem::MemTable &tabela)
{
    // Captions are changed in a copy of the columns; the layout is shared by all calls.
    FolhaMontada montada{folha.nome, folha.colunas, {}};
    for (ColunaFolha &c : montada.colunas)
        if (!c.campoTitulo.isEmpty() && tabela.rowCount() > 0)
            c.titulo = tabela.value(0, c.campoTitulo).toString();
    montada.linhas = Montagem(folha, tabela).linhas();
    return montada;
}
