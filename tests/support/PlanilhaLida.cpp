/*
 * Reads an .xlsx by extracting its XML parts with unzip and walking each with a stream reader.
 * Shared texts and cell styles are loaded first, because cells refer to both by index; then the
 * workbook gives the sheet names, and each sheet's cells are resolved against those two tables.
 * The result holds plain values, so nothing refers back to the file.
 */
#include "PlanilhaLida.h"

#include <QProcess>
#include <QXmlStreamReader>
#include <stdexcept>

namespace {

// Extracts one part to standard output with "-p", leaving nothing on disk. A missing unzip, a wait
// over 30 seconds or a non-zero exit code all end in the same exception.
QByteArray parte(const QString &arquivo, const QString &nome)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, nome});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        throw std::runtime_error("parte ilegível: " + nome.toStdString());
    return unzip.readAllStandardOutput();
}

// "B12" -> (11, 1)
std::pair<int, int> posicao(const QString &referencia)
{
    // The letters are a base-26 number whose digits run from A = 1 to Z = 26. "AB12" gives 1 * 26
    // + 2 = 28, so column 27, and row 11.
    int coluna = 0, i = 0;
    while (i < referencia.size() && referencia[i].isLetter())
        coluna = coluna * 26 + (referencia[i++].toLatin1() - 'A' + 1);
    return {referencia.mid(i).toInt() - 1, coluna - 1};
}

// Returns the texts in file order, since a cell names its text by position.
std::vector<QString> textosCompartilhados(const QByteArray &xml)
{
    std::vector<QString> textos;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        // One "si" is one text, but formatted text splits it into several "t" runs. They are
        // joined, so that the indexes still match.
        if (r.name() == QLatin1String("si"))
            textos.emplace_back();
        else if (r.name() == QLatin1String("t"))
            textos.back() += r.readElementText();
    }
    return textos;
}

struct Estilo
{
    QString formato;
    bool negrito;
};

// Returns one entry per "xf" of cellXfs, in order: the index that a cell's "s" attribute uses. It
// relies on the fonts coming before cellXfs in the part, as each style looks its font up at once.
std::vector<Estilo> estilos(const QByteArray &xml)
{
    // Built-in formats have ids but no "numFmt" element, so the ones handled here are listed by
    // hand. An id found neither here nor in the file yields an empty format.
    std::map<int, QString> formatos = {{0, QString()}, {4, QStringLiteral("#,##0.00")}, {10, QStringLiteral("0.00%")}};
    std::vector<bool> fontes;
    std::vector<Estilo> celulas;
    // The section last entered. "xf" occurs under both cellStyleXfs and cellXfs, and only the
    // latter is indexed by cells; a "font" outside the fonts list must not shift the font indexes.
    QString secao;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        const auto nome = r.name();
        const auto a = r.attributes();
        if (nome == QLatin1String("numFmt"))
            formatos[a.value(QLatin1String("numFmtId")).toInt()] = a.value(QLatin1String("formatCode")).toString();
        else if (nome == QLatin1String("fonts") || nome == QLatin1String("cellXfs") || nome == QLatin1String("cellStyleXfs"))
            secao = nome.toString();
        else if (nome == QLatin1String("font") && secao == QLatin1String("fonts"))
            fontes.push_back(false);
        else if (nome == QLatin1String("b") && secao == QLatin1String("fonts"))
            fontes.back() = true;
        else if (nome == QLatin1String("xf") && secao == QLatin1String("cellXfs"))
            celulas.push_back({formatos[a.value(QLatin1String("numFmtId")).toInt()],
                               fontes.at(size_t(a.value(QLatin1String("fontId")).toInt()))});
    }
    return celulas;
}

} // namespace

// Returns nullptr for a blank cell too, as LePlanilha stores none. The pointer is into celulas and
// lasts only while that vector is unchanged.
const CelulaLida *FolhaLida::celula(int linha, int coluna) const
{
    for (const CelulaLida &c : celulas)
        if (c.linha == linha && c.coluna == coluna)
            return &c;
    return nullptr;
}

std::vector<const CelulaLida *> FolhaLida::numeros() const
{
    std::vector<const CelulaLida *> n;
    for (const CelulaLida &c : celulas)
        if (c.valor.typeId() == QMetaType::Double)
            n.push_back(&c);
    return n;
}

std::vector<FolhaLida> LePlanilha(const QString &arquivo)
{
    const std::vector<QString> textos = textosCompartilhados(parte(arquivo, QStringLiteral("xl/sharedStrings.xml")));
    const std::vector<Estilo> estilosCelula = estilos(parte(arquivo, QStringLiteral("xl/styles.xml")));
    std::vector<FolhaLida> folhas;
    QXmlStreamReader livro(parte(arquivo, QStringLiteral("xl/workbook.xml")));
    while (!livro.atEnd())
        if (livro.readNext() == QXmlStreamReader::StartElement && livro.name() == QLatin1String("sheet"))
            folhas.push_back({livro.attributes().value(QLatin1String("name")).toString(), {}});

    // Pairs sheets with parts by position: the first sheet in the workbook is read from
    // sheet1.xml, the second from sheet2.xml.
    for (size_t f = 0; f < folhas.size(); ++f) {
        QXmlStreamReader r(parte(arquivo, QStringLiteral("xl/worksheets/sheet%1.xml").arg(f + 1)));
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1String("c"))
                continue;
            const auto [linha, coluna] = posicao(r.attributes().value(QLatin1String("r")).toString());
            // A cell without an "s" attribute converts to 0, the first style.
            const Estilo estilo = estilosCelula.at(size_t(r.attributes().value(QLatin1String("s")).toInt()));
            const bool texto = r.attributes().value(QLatin1String("t")) == QLatin1String("s");
            QString bruto;
            bool temValor = false;
            // Stays inside this cell until its end tag. readElementText stops at the end of "v",
            // so the loop still goes on to the end of "c".
            while (!(r.isEndElement() && r.name() == QLatin1String("c")) && !r.atEnd())
                if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("v")) {
                    bruto = r.readElementText();
                    temValor = true;
                }
            if (!temValor)
                continue; // a blank cell
            // With t="s" the raw value is an index into the shared texts: "3" means the fourth
            // one. Any other value is converted to a double.
            const QVariant valor = texto ? QVariant(textos.at(size_t(bruto.toInt()))) : QVariant(bruto.toDouble());
            folhas[f].celulas.push_back({linha, coluna, valor, estilo.formato, estilo.negrito});
        }
    }
    return folhas;
}
