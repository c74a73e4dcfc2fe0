/*
 * Writes each job to a new numbered PDF in the temporary folder, then records its title, page
 * count, text and file title.
 */
#include "pdfoutput.h"

#include "common/pdftext.h"
#include "print/printable.h"

void PdfOutput::write(const Printable& job)
{
    const QString path = m_dir.filePath(QStringLiteral("job%1.pdf").arg(++jobs));
    lastPath = path;
    lastTitle = job.title();
    pages = savePdf(job, path) ? pdfPageCount(path) : 0;
    text = pdfText(path);
    fileTitle = pdfTitle(path);
}
