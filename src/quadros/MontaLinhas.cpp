#include "MontaLinhas.h"

#include "Arredonda.h"
#include "FbError.h"

#include <QSet>

namespace {

int colunaObrigatoria(const fb::ResultSet &rs, const QString &nome)
{
    const int i = rs.columnIndex(nome);
    if (i < 0)
        throw fb::Error(QStringLiteral("A consulta não retornou a coluna %1.").arg(nome));
    return i;
}

QString texto(const QVariant &valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

// A key value as text; one that already is text is passed on as it is.
QVariant textoChave(const QVariant &valor)
{
    return valor.typeId() == QMetaType::QString ? valor : QVariant(texto(valor));
}

// Column positions of one pass, looked up once rather than by name for every row.
struct Posicoes
{
    int quadro, seq, titulo, valor, destino;
    std::vector<int> chave;                    // statement
    std::vector<std::pair<int, int>> copias;   // table <- statement
    std::vector<int> colunasTitulo;            // statement
    std::vector<int> valoresZerados;           // table
    int codigoReceita = -1, nomeReceita = -1;  // statement
    const NomesReceita *nomes;

    Posicoes(const mem::MemTable &CDS, const fb::ResultSet &rs, const FormatoLinhas &formato, const Passo &passo,
             const NomesReceita *nomesReceita)
        : quadro(CDS.columnIndex(QStringLiteral("QUADRO"))), seq(CDS.columnIndex(QStringLiteral("SEQ"))),
          titulo(CDS.columnIndex(QStringLiteral("TITULO"))), valor(colunaObrigatoria(rs, passo.montante.apelido)),
          destino(CDS.columnIndex(passo.colunaDestino)), nomes(formato.nomeiaReceitas() ? nomesReceita : nullptr)
    {
        if (nomes) {
            codigoReceita = colunaObrigatoria(rs, formato.colunaCodigoReceita);
            nomeReceita = colunaObrigatoria(rs, formato.colunaNomeReceita);
        }
        for (const QString &c : formato.colunasChaveConsulta)
            chave.push_back(colunaObrigatoria(rs, c));
        for (const auto &[tabela, consulta] : formato.copias)
            copias.emplace_back(CDS.columnIndex(tabela), colunaObrigatoria(rs, consulta));
        for (const QString &c : formato.colunasTitulo)
            colunasTitulo.push_back(colunaObrigatoria(rs, c));
        for (const QString &c : formato.colunasValor)
            valoresZerados.push_back(CDS.columnIndex(c));
    }
};

// A statement column of a new row as text; the revenue name from the run's names where asked.
QString textoDaLinha(const Posicoes &p, const fb::Row &row, int coluna)
{
    if (p.nomes && coluna == p.nomeReceita)
        return p.nomes->nome(texto(row[size_t(p.codigoReceita)]));
    return texto(row[size_t(coluna)]);
}

int novaLinha(mem::MemTable &CDS, const Posicoes &p, const FormatoLinhas &formato, const Secao &secao,
              const fb::Row &row)
{
    const int linha = CDS.append();
    CDS.setValue(linha, p.quadro, secao.quadro);
    CDS.setValue(linha, p.seq, secao.seq);
    for (const auto &[tabela, consulta] : p.copias)
        CDS.setValue(linha, tabela, textoDaLinha(p, row, consulta));
    if (formato.titulo) {
        QStringList textos;
        for (int c : p.colunasTitulo)
            textos << textoDaLinha(p, row, c);
        CDS.setValue(linha, p.titulo, formato.titulo(secao, textos));
    } else {
        CDS.setValue(linha, p.titulo, secao.titulo);
    }
    for (int c : p.valoresZerados)
        CDS.setValue(linha, c, 0.0);
    return linha;
}

// Whether `chave` was not in `vistas` yet; it is afterwards.
bool primeiraVez(QSet<QStringList> &vistas, QStringList chave)
{
    const qsizetype antes = vistas.size();
    vistas.insert(std::move(chave));
    return vistas.size() > antes;
}

} // namespace

double valorConvertido(const QVariant &valor, int escala)
{
    return Arredonda(valor.toDouble() / escala, 2);
}

void AplicaPasso(mem::MemTable &CDS, const fb::ResultSet &rs, const FormatoLinhas &formato, const Secao &secao,
                 const Passo &passo, int escala, const NomesReceita *nomes)
{
    const Posicoes p(CDS, rs, formato, passo, nomes);
    const int valor = p.valor;
    const int destino = p.destino;
    QVariantList valoresChave; // one list for all rows: clear() keeps its room
    valoresChave.reserve(1 + qsizetype(p.chave.size()));
    QSet<QStringList> chavesDoPasso; // revenue Quadros: the keys this pass has given
    if (passo.modo == ModoPasso::Acrescenta)
        CDS.reserve(CDS.rowCount() + int(rs.rows.size()));
    for (const fb::Row &row : rs.rows) {
        if (formato.nomeiaReceitas()) {
            QStringList chave;
            for (int c : p.chave)
                chave << texto(row[size_t(c)]);
            if (!primeiraVez(chavesDoPasso, std::move(chave)))
                continue;
        }
        const double montante = valorConvertido(row[size_t(valor)], escala);
        if (passo.modo == ModoPasso::Acrescenta) {
            CDS.setValue(novaLinha(CDS, p, formato, secao, row), destino, montante);
            continue;
        }
        valoresChave.clear();
        valoresChave << qint64(secao.quadro); // already the stored form of an integer column
        for (int c : p.chave)
            valoresChave << textoChave(row[size_t(c)]);
        const int existente = CDS.locate(formato.chave, valoresChave);
        if (existente < 0) {
            // The deduction of a classification seen nowhere else is stored with its sign turned.
            const double inicial = passo.modo == ModoPasso::Subtrai
                                       ? Arredonda(-row[size_t(valor)].toDouble() / escala, 2)
                                       : montante;
            CDS.setValue(novaLinha(CDS, p, formato, secao, row), destino, inicial);
        } else if (passo.modo == ModoPasso::Subtrai) {
            CDS.setValue(existente, destino, CDS.value(existente, destino).toDouble() - montante);
        } else {
            CDS.setValue(existente, destino, montante);
        }
    }
}

void MontaLinhas(mem::MemTable &CDS, ContextoExecucao &contexto, const FormatoLinhas &formato, const Secao &secao,
                 const std::vector<Passo> &passos)
{
    const NomesReceita *nomes = formato.nomeiaReceitas() ? &contexto.nomesReceita() : nullptr;
    contexto.executa(passos, [&](size_t i, const fb::ResultSet &rs) {
        AplicaPasso(CDS, rs, formato, secao, passos[i], contexto.escala(), nomes);
    });
}
