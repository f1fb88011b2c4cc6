// The peer measurement of bench_document_fill: docxtemplater fills the same
// DOCX with the same values, R times in this one process, so that starting
// Node is not counted. Each run reads the file, loads the zip, renders,
// generates the deflated package as a buffer and writes it to a new file.
//
//   node docxtemplater_fill.js MODULES INPUT OUTPUT VALUES_JSON RUNS
//
// MODULES is the folder npm installed docxtemplater and pizzip into.
// Prints one line: "median_ms <m> p90_ms <p> runs <R>".
'use strict';

const fs = require('fs');
const path = require('path');

const [modules, input, output, valuesFile, runsText] = process.argv.slice(2);
const PizZip = require(path.join(modules, 'node_modules', 'pizzip'));
const Docxtemplater = require(path.join(modules, 'node_modules', 'docxtemplater'));

const values = JSON.parse(fs.readFileSync(valuesFile, 'utf8'));
const runs = Math.max(1, parseInt(runsText, 10) || 1);

// Each run writes a new file, as the benchmark's own runs do; the last
// one is left at OUTPUT.
const times = [];
const written = [];
if (fs.existsSync(output))
    fs.unlinkSync(output);
for (let r = 0; r < runs; ++r) {
    const target = r + 1 === runs ? output : output.replace(/(\.[^./]*)?$/, `-${r}$1`);
    const start = process.hrtime.bigint();
    const zip = new PizZip(fs.readFileSync(input));
    const doc = new Docxtemplater(zip, { paragraphLoop: true, linebreaks: true });
    doc.render(values);
    const buffer = doc.getZip().generate({ type: 'nodebuffer', compression: 'DEFLATE' });
    fs.writeFileSync(target, buffer);
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
    written.push(target);
}
written.pop();
for (const path of written)
    fs.unlinkSync(path);
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
const p90 = times[Math.min(times.length - 1, Math.floor(times.length * 9 / 10))];
console.log(`median_ms ${median.toFixed(3)} p90_ms ${p90.toFixed(3)} runs ${runs}`);
