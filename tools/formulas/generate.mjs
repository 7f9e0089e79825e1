// Typesets every picture listed in src/pictures/formulas/pictures.txt into
// an SVG file of white outlines beside it, so that the program draws the
// same shapes on every machine without fonts or network at build time.
// Drawings written by hand as NAME.src.svg get their <tex> elements
// typeset the same way, into NAME.svg.
//
// Usage: node generate.mjs [picture-list]

import MathJax from '@mathjax/src';
import {readdirSync, readFileSync, writeFileSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const listPath = resolve(process.argv[2] ?? join(here, '../../src/pictures/formulas/pictures.txt'));
const outputDir = dirname(listPath);

await MathJax.init({
    loader: {load: ['input/tex', 'output/svg', '[tex]/boldsymbol']},
    tex: {packages: {'[+]': ['boldsymbol']}},
    output: {font: 'mathjax-termes', fontCache: 'none'},
});
const adaptor = MathJax.startup.adaptor;
// A fraction standing alone needs little air beside its bar at these sizes.
MathJax.startup.output.font.params.nulldelimiterspace = 0.04;

// One picture per line: name, WxH, key=value options, then the TeX.
function parseLine(line) {
    const words = line.trim().split(/\s+/);
    const [name, size] = words;
    const [width, height] = size.split('x').map(Number);
    const options = {};
    let i = 2;
    for (; i < words.length && /^\w+=-?[\d.]+$/.test(words[i]); ++i) {
        const [key, value] = words[i].split('=');
        options[key] = Number(value);
    }
    return {name, width, height, options, tex: words.slice(i).join(' ')};
}

// Outlines are also stroked this many pixels wide: the program draws
// formulas without shades of grey, and a Times hairline, thinner than a
// pixel, would otherwise break up.
const defaultWeight = 0.8;

// Some glyphs leave an outline open before the next one starts; filling
// closes it anyway, stroking does not, so close each one.
function closeOutlines(path) {
    return path.replace(/([^Z\s])\s*M/g, '$1ZM');
}

// Fraction bars come as rectangles. Written as outlines, they are drawn by
// the same rasteriser as the glyphs, both from the SVG and from the
// recording that the program replays (which keeps no rectangles), so the
// two give the same pixels.
function rectanglesAsOutlines(body) {
    return body.replace(/<rect width="([\d.]+)" height="([\d.]+)" x="([\d.-]+)" y="([\d.-]+)"><\/rect>/g,
        (element, width, height, x, y) =>
            `<path d="M${x} ${y}H${Number(x) + Number(width)}V${Number(y) + Number(height)}H${x}Z"></path>`);
}

// weight: stroke width in font units (1000 to the em).
async function typeset(tex, colour, weight) {
    const container = await MathJax.tex2svgPromise(tex, {display: true});
    const svg = adaptor.firstChild(container);
    const [left, top, width, height] = adaptor.getAttribute(svg, 'viewBox').split(' ').map(Number);
    const body = rectanglesAsOutlines(adaptor.innerHTML(svg))
        .replace(/ data-[\w-]+="[^"]*"/g, '')
        .replace(/ d="([^"]*)"/g, (attribute, path) => ` d="${closeOutlines(path)}"`)
        .replaceAll('currentColor', colour)
        .replace('stroke-width="0"', `stroke-width="${weight.toFixed(1)}"`);
    return {left, ascent: -top, width, height, body};
}

// How far the baseline sits into its pixel row: at 12 px digits the two
// bars of = then fall evenly, one pair of pixel rows each.
const defaultPhase = 0.5;

// Digits of the font stand on the baseline with no depth, so the height of
// the box of "1" is the digit height in font units.
const digitHeight = (await typeset('1', '#fff', 0)).height;

function weight(options) {
    return options.weight ?? defaultWeight;
}

// The stroke adds its width to the height of a digit.
function fontPixels(options) {
    return options.em ?? (options.digits - weight(options)) * 1000 / digitHeight;
}

function placed(formula, x, baseline, scale) {
    return `<g transform="translate(${(x - formula.left * scale).toFixed(3)},${baseline})`
        + ` scale(${scale.toFixed(6)})">${formula.body}</g>`;
}

function toSvg(picture, formula) {
    const scale = fontPixels(picture.options) / 1000;
    const left = Math.round((picture.width - formula.width * scale) / 2 + (picture.options.dx ?? 0));
    const top = (picture.height - formula.height * scale) / 2 + (picture.options.dy ?? 0);
    const baseline = Math.round(top + formula.ascent * scale) + (picture.options.phase ?? defaultPhase);
    return `<svg xmlns="http://www.w3.org/2000/svg" width="${picture.width}" height="${picture.height}"`
        + ` viewBox="0 0 ${picture.width} ${picture.height}">\n`
        + `<!-- ${picture.name}: ${picture.tex.replaceAll('--', '- -')} -->\n`
        + `${placed(formula, left, baseline, scale)}\n</svg>\n`;
}

async function writeFormulas() {
    const lines = readFileSync(listPath, 'utf8').split('\n')
        .filter(line => line.trim() && !line.startsWith('#'));
    for (const picture of lines.map(parseLine)) {
        const em = fontPixels(picture.options);
        const formula = await typeset(picture.tex, '#fff', weight(picture.options) * 1000 / em);
        writeFileSync(join(outputDir, `${picture.name}.svg`), toSvg(picture, formula));
        const scale = fontPixels(picture.options) / 1000;
        console.log(`${picture.name}: ${(formula.width * scale).toFixed(1)}`
            + ` x ${(formula.height * scale).toFixed(1)} in ${picture.width} x ${picture.height}`);
    }
}

// <tex x="…" y="…" em="…" fill="…" [weight="…"]>TeX</tex>: text set from
// x on the baseline y.
async function typesetTexElements(drawing) {
    let result = drawing;
    for (const [element, attributes, tex] of drawing.matchAll(/<tex ([^>]*)>([\s\S]*?)<\/tex>/g)) {
        const attribute = name => attributes.match(new RegExp(`${name}="([^"]*)"`))?.[1];
        const em = Number(attribute('em'));
        const formula = await typeset(tex, attribute('fill'), Number(attribute('weight') ?? 0) * 1000 / em);
        const scale = em / 1000;
        result = result.replace(element, placed(formula, Number(attribute('x')), Number(attribute('y')), scale));
    }
    return result;
}

async function writeDrawings() {
    for (const source of readdirSync(outputDir).filter(file => file.endsWith('.src.svg'))) {
        const drawing = readFileSync(join(outputDir, source), 'utf8')
            .replace(/(<svg[^>]*>)/, `$1\n<!-- Generated from ${source} by tools/formulas/generate.mjs. -->`);
        writeFileSync(join(outputDir, source.replace('.src.svg', '.svg')), await typesetTexElements(drawing));
        console.log(`${source}: typeset`);
    }
}

await writeFormulas();
await writeDrawings();
