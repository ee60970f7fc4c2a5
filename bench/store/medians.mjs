// Prints the median of each benchmark of a `vitest bench --outputJson` report,
// and its ratio to the group's baseline when the group has one.
import { readFileSync } from 'node:fs'

const report = JSON.parse(readFileSync(process.argv[2], 'utf8'))
const ms = (value) => (value >= 1 ? value.toFixed(2) : value.toFixed(4)) + ' ms'

for (const file of report.files) {
  for (const group of file.groups) {
    console.log('\n' + group.fullName.split(' > ').slice(1).join(' > '))
    const baseline = group.benchmarks.find((b) => b.name.startsWith('baseline'))
    for (const b of group.benchmarks) {
      const ratio =
        baseline && b !== baseline ? `  ×${(b.median / baseline.median).toFixed(1)}` : ''
      console.log(`  ${b.name.padEnd(48)} median ${ms(b.median).padStart(12)}${ratio}`)
    }
  }
}
