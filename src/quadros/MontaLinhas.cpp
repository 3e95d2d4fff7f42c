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
    CDS.setInteger(linha, p.quadro, secao.quadro);
    CDS.setInteger(linha, p.seq, secao.seq);
    for (const auto &[tabela, consulta] : p.copias)
        CDS.setText(linha, tabela, textoDaLinha(p, row, consulta));
    if (formato.titulo) {
        QStringList textos;
        for (int c : p.colunasTitulo)
            textos << textoDaLinha(p, row, c);
        CDS.setText(linha, p.titulo, formato.titulo(secao, textos));
    } else {
        CDS.setText(linha, p.titulo, secao.titulo);
    }
    for (int c : p.valoresZerados)
        CDS.setMoney(linha, c, Dinheiro());
    return linha;
}

// The key of a statement row after QUADRO, read in place: a text as it is, anything else as its
// text kept in `convertidos` (one per key column), null as null (the table takes it as empty).
struct ChaveDaLinha
{
    std::vector<mem::KeyValue> valores;
    std::vector<QString> convertidos;

    ChaveDaLinha(int quadro, size_t colunas) : convertidos(colunas)
    {
        valores.reserve(1 + colunas);
        valores.emplace_back(qint64(quadro));
    }

    std::span<const mem::KeyValue> de(const fb::Row &row, const std::vector<int> &colunas)
    {
        valores.resize(1);
        for (size_t k = 0; k < colunas.size(); ++k) {
            const QVariant &valor = row[size_t(colunas[k])];
            if (valor.typeId() == QMetaType::QString || valor.isNull()) {
                valores.push_back(mem::KeyValue::of(valor));
            } else {
                convertidos[k] = valor.toString();
                valores.emplace_back(convertidos[k]);
            }
        }
        return valores;
    }
};

// The row's key (the texts of `colunas`) as one text: the text itself for one column, else each
// text after its length, so that two keys make the same text only when all their texts are equal.
QString chaveEmTexto(const fb::Row &row, const std::vector<int> &colunas)
{
    if (colunas.size() == 1)
        return texto(row[size_t(colunas.front())]);
    QStringList partes;
    qsizetype tamanho = 0;
    for (int c : colunas) {
        partes << texto(row[size_t(c)]);
        tamanho += 2 + partes.back().size();
    }
    QString chave;
    chave.reserve(tamanho);
    for (const QString &parte : partes) {
        chave += QChar(char16_t(parte.size() >> 16));
        chave += QChar(char16_t(parte.size() & 0xFFFF));
        chave += parte;
    }
    return chave;
}

// Whether the row's key was not in `vistas` yet; it is afterwards.
bool primeiraVez(QSet<QString> &vistas, const fb::Row &row, const std::vector<int> &colunas)
{
    const qsizetype antes = vistas.size();
    vistas.insert(chaveEmTexto(row, colunas));
    return vistas.size() > antes;
}

} // namespace

Dinheiro valorConvertido(const QVariant &valor, int escala)
{
    return Arredonda(ValorExato(Dinheiro::deValor(valor)).divididoPor(escala));
}

EfeitoNaCelula EfeitoDoPasso(ModoPasso modo, bool umGrupoPorChave, size_t grupos, size_t ordinal)
{
    EfeitoNaCelula efeito;
    if (grupos == 0)
        return efeito;
    switch (modo) {
    case ModoPasso::Acrescenta:
        efeito.substitui = true;
        if (ordinal < (umGrupoPorChave ? 1 : grupos))
            efeito.grupos = {ordinal};
        break;
    case ModoPasso::Substitui:
        efeito.substitui = true;
        efeito.grupos = {umGrupoPorChave ? 0 : grupos - 1};
        break;
    case ModoPasso::Subtrai:
        efeito.sinal = -1;
        for (size_t g = 0; g < (umGrupoPorChave ? 1 : grupos); ++g)
            efeito.grupos.push_back(g);
        break;
    }
    return efeito;
}

void AplicaPasso(mem::MemTable &CDS, const fb::ResultSet &rs, const FormatoLinhas &formato, const Secao &secao,
                 const Passo &passo, int escala, const NomesReceita *nomes)
{
    const Posicoes p(CDS, rs, formato, passo, nomes);
    const int valor = p.valor;
    const int destino = p.destino;
    ChaveDaLinha chave(secao.quadro, p.chave.size());
    QSet<QString> chavesDoPasso; // revenue Quadros: the keys this pass has given
    if (formato.nomeiaReceitas())
        chavesDoPasso.reserve(qsizetype(rs.rows.size()));
    if (passo.modo == ModoPasso::Acrescenta)
        CDS.reserve(CDS.rowCount() + int(rs.rows.size()));
    for (const fb::Row &row : rs.rows) {
        if (formato.nomeiaReceitas() && !primeiraVez(chavesDoPasso, row, p.chave))
            continue;
        const Dinheiro montante = valorConvertido(row[size_t(valor)], escala);
        if (passo.modo == ModoPasso::Acrescenta) {
            CDS.setMoney(novaLinha(CDS, p, formato, secao, row), destino, montante);
            continue;
        }
        const int existente = CDS.locate(formato.chave, chave.de(row, p.chave));
        if (existente < 0) {
            // The deduction of a classification seen nowhere else is stored with its sign turned.
            const Dinheiro inicial = passo.modo == ModoPasso::Subtrai
                                         ? Arredonda(ValorExato(-Dinheiro::deValor(row[size_t(valor)])).divididoPor(escala))
                                         : montante;
            CDS.setMoney(novaLinha(CDS, p, formato, secao, row), destino, inicial);
        } else if (passo.modo == ModoPasso::Subtrai) {
            CDS.setMoney(existente, destino, Dinheiro::deValor(CDS.value(existente, destino)) - montante);
        } else {
            CDS.setMoney(existente, destino, montante);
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
