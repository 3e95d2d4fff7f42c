#include "ConsultaClasse.h"

#include "FbError.h"
#include "FbTransaction.h"

#include <atomic>
#include <exception>
#include <future>

namespace {

fb::ResultSet consultaLeitura(fb::Attachment &conexao, const QString &sql)
{
    fb::Transaction transacao(conexao, fb::Transaction::Access::ReadOnly);
    fb::ResultSet linhas = fb::query(transacao, sql);
    transacao.commit();
    return linhas;
}

} // namespace

const fb::ResultSet &ConsultaClasse::abre(const QString &sql)
{
    m_linhas = {};
    if (m_registro)
        *m_registro << sql;
    m_linhas = consultaLeitura(*m_conexao, sql);
    return m_linhas;
}

std::vector<fb::ResultSet> ConsultaClasse::abreVarias(const QStringList &sqls)
{
    m_linhas = {};
    if (m_registro)
        *m_registro << sqls;
    const size_t total = size_t(sqls.size());
    std::vector<fb::ResultSet> resultados(total);
    std::vector<std::exception_ptr> falhas(total);
    std::atomic<size_t> proxima{0};
    std::atomic<bool> parar{false};
    // Each side takes the next statement not yet taken, until none is left or one has failed.
    auto trabalha = [&](fb::Attachment &conexao) {
        for (size_t i; !parar && (i = proxima++) < total;) {
            try {
                resultados[i] = consultaLeitura(conexao, sqls[qsizetype(i)]);
            } catch (...) {
                falhas[i] = std::current_exception();
                parar = true;
            }
        }
    };
    std::future<void> segunda;
    if (m_abreSegunda && total > 1)
        segunda = std::async(std::launch::async, [&] {
            std::unique_ptr<fb::Attachment> conexao;
            try {
                conexao = m_abreSegunda();
            } catch (const fb::Error &) {
                // Without a second connection this side just takes nothing: the statements all
                // run on the main one, as they would with no second connection configured.
                return;
            }
            trabalha(*conexao);
        });
    trabalha(*m_conexao);
    if (segunda.valid())
        segunda.get();
    for (const std::exception_ptr &falha : falhas)
        if (falha)
            std::rethrow_exception(falha);
    return resultados;
}

void ConsultaClasse::executa(const QString &sql)
{
    if (m_registro)
        *m_registro << sql;
    fb::Transaction transacao(*m_conexao);
    fb::execute(transacao, sql);
    transacao.commit();
}
