// Writes the SCORM 1.2 manifest (imsmanifest.xml) of the web edition's
// folder: one activity, the drill, started by index.html, with every file of
// the folder but the manifest and the schemas beside it.
//
// Usage: node scorm_manifest.mjs SITE-FOLDER VERSION > imsmanifest.xml

import fs from "node:fs";
import path from "node:path";

const [site, version] = process.argv.slice(2);
if (!version) {
    console.error("usage: node scorm_manifest.mjs SITE-FOLDER VERSION");
    process.exit(2);
}
const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/"/g, "&quot;");
const title = escape(/<title>([^<]*)<\/title>/.exec(fs.readFileSync(path.join(site, "index.html"), "utf8"))[1]);
// The manifest is no file of the activity (it may already stand in the
// folder, as the shell makes it for the output), and neither are the
// schemas, which are there to check the package.
const files = fs.readdirSync(site).filter((file) => file !== "imsmanifest.xml" && !file.endsWith(".xsd")).sort()
    .map((file) => `      <file href="${escape(file)}"/>`);

process.stdout.write(`<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="cz.tarsilo.priklady" version="${escape(version)}"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="course">
    <organization identifier="course">
      <title>${title}</title>
      <item identifier="drill" identifierref="drill-files">
        <title>${title}</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="drill-files" type="webcontent" adlcp:scormtype="sco" href="index.html">
${files.join("\n")}
    </resource>
  </resources>
</manifest>
`);
